#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A frame that would draw what is on screen already is neither drawn nor presented.
class DrawSkip : public ::testing::Test {
protected:
    Window window{true, 64, 64, "draw"};
    Renderer& renderer = window.GetRenderer();

    struct Frame {
        Color tint = Color::White();
        const Texture* texture = nullptr;
        Vector2 offset{0, 0};
        bool clipped = false;
    };
    bool Draw(const Frame& f, bool force = false) {
        renderer.BeginFrame(Color::Black());
        if (f.clipped) renderer.PushClip(0, 0, 32, 32);
        const Vector2 corners[4] = {f.offset + Vector2{-10, -10}, f.offset + Vector2{10, -10},
                                    f.offset + Vector2{10, 10}, f.offset + Vector2{-10, 10}};
        renderer.DrawQuad(f.texture, corners, 0, 0, 1, 1, f.tint);
        if (f.clipped) renderer.PopClip();
        return renderer.EndFrame(force);
    }
};

TEST_F(DrawSkip, OnlyAChangeOrAForcedFrameIsDrawn) {
    EXPECT_TRUE(Draw({})) << "the first frame";
    EXPECT_FALSE(Draw({}));
    struct Case {
        const char* what;
        Frame frame;
    };
    const Case changes[] = {{"a new tint", {{1, 0, 0, 1}}},
                            {"a moved quad", {{1, 0, 0, 1}, nullptr, {5, 0}}},
                            {"a clip", {{1, 0, 0, 1}, nullptr, {5, 0}, true}}};
    for (const Case& c : changes) {
        EXPECT_TRUE(Draw(c.frame)) << c.what;
        EXPECT_FALSE(Draw(c.frame)) << c.what << " again";
        EXPECT_TRUE(Draw(c.frame, true)) << c.what << " forced";
    }
    const long drawn = renderer.FramesDrawn();
    renderer.Invalidate();
    EXPECT_TRUE(Draw(changes[2].frame)) << "after the screen's pixels were lost";
    EXPECT_EQ(renderer.FramesDrawn(), drawn + 1);
}

TEST_F(DrawSkip, ATextureRedrawnInPlaceCountsAsAChange) {
    RenderSurface surface(renderer, 16, 16);
    ASSERT_TRUE(surface.Ok());
    Draw({Color::White(), surface.GetTexture()});
    EXPECT_FALSE(Draw({Color::White(), surface.GetTexture()}));
    GameObject object("preview");
    object.Rect().sizeDelta = {16, 16};
    surface.Render(object);
    EXPECT_TRUE(Draw({Color::White(), surface.GetTexture()}));
}

} // namespace
} // namespace engine
