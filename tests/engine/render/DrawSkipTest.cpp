/*
 * Checks the two ways the renderer saves work between frames: leaving out a frame that equals the
 * last one, and drawing just the part that differs. The first fixture reads what EndFrame returns,
 * which tells whether the frame was drawn. The second compares screen pixels after a partial draw
 * with those after a forced whole draw. In both, the outcome depends on the frame drawn before, so
 * the order of the Draw calls is part of each test.
 */
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A frame that would draw what is on screen already is neither drawn nor presented.
class DrawSkip : public ::testing::Test {
protected:
    // The window has to be declared before the reference, since members are initialised in that
    // order and the renderer belongs to the window.
    Window window{true, 64, 64, "draw"};
    Renderer& renderer = window.GetRenderer();

    struct Frame {
        Color tint = Color::White();
        const Texture* texture = nullptr;
        Vector2 offset{0, 0};
        bool clipped = false;
    };
    // Records one quad of 20 by 20 units between BeginFrame and EndFrame and passes on EndFrame's
    // answer: true if the frame was drawn, false if it was left out.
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
    // Each frame keeps the changes of the one before and adds one more, so a single difference has
    // to be enough for it to be drawn.
    const Case changes[] = {{"a new tint", {{1, 0, 0, 1}}},
                            {"a moved quad", {{1, 0, 0, 1}, nullptr, {5, 0}}},
                            {"a clip", {{1, 0, 0, 1}, nullptr, {5, 0}, true}}};
    for (const Case& c : changes) {
        EXPECT_TRUE(Draw(c.frame)) << c.what;
        EXPECT_FALSE(Draw(c.frame)) << c.what << " again";
        EXPECT_TRUE(Draw(c.frame, true)) << c.what << " forced";
    }
    // Read after the loop, so that the draw below is the one frame that can raise it.
    const long drawn = renderer.FramesDrawn();
    renderer.Invalidate();
    // This is the frame already shown last, so the call to Invalidate is the sole reason for
    // drawing it.
    EXPECT_TRUE(Draw(changes[2].frame)) << "after the screen's pixels were lost";
    EXPECT_EQ(renderer.FramesDrawn(), drawn + 1);
}

TEST_F(DrawSkip, ATextureRedrawnInPlaceCountsAsAChange) {
    RenderSurface surface(renderer, 16, 16);
    ASSERT_TRUE(surface.Ok());
    Draw({Color::White(), surface.GetTexture()});
    // The texture has been drawn once with these contents, so the repeat is left out. After the
    // surface is rendered to, the command still names the same texture, and comparing commands by
    // the pointer alone would miss the change.
    EXPECT_FALSE(Draw({Color::White(), surface.GetTexture()}));
    GameObject object("preview");
    object.Rect().sizeDelta = {16, 16};
    surface.Render(object);
    EXPECT_TRUE(Draw({Color::White(), surface.GetTexture()}));
}

// Only the changed part of a frame is drawn again; what the screen then shows is what drawing the
// whole frame shows: headless, and in a window's own pixels (the test runs on SDL's dummy video).
class PartialDraw : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A window drawn by the CPU, whatever devices the machine has (SDL_Quit clears it).
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The driver hint is read when the renderer is created, so it has to be set before this
        // line. The parameter decides whether the window is headless.
        window = std::make_unique<Window>(GetParam(), 96, 64, "part");
    }
    std::unique_ptr<Window> window;
    Renderer& renderer() { return window->GetRenderer(); }

    struct Square {
        Vector2 centre;
        float half;
        Color tint;
    };
    struct Frame {
        std::vector<Square> squares;
        bool clipped = false; // the last square within a limit
    };
    // Draws the squares in order, later ones over earlier ones. With force the whole frame is
    // drawn; without it the renderer may limit itself to what differs from the frame before.
    void Draw(const Frame& frame, bool force) {
        renderer().BeginFrame({0.2f, 0.3f, 0.4f, 1});
        for (size_t i = 0; i < frame.squares.size(); ++i) {
            const Square& s = frame.squares[i];
            const bool clip = frame.clipped && i + 1 == frame.squares.size();
            if (clip) renderer().PushClip(40, 10, 30, 30);
            const Vector2 corners[4] = {
                s.centre + Vector2{-s.half, -s.half}, s.centre + Vector2{s.half, -s.half},
                s.centre + Vector2{s.half, s.half}, s.centre + Vector2{-s.half, s.half}};
            renderer().DrawQuad(nullptr, corners, 0, 0, 1, 1, s.tint);
            if (clip) renderer().PopClip();
        }
        renderer().EndFrame(force);
    }
    std::vector<Uint32> Pixels() {
        std::vector<Uint32> pixels(
            static_cast<size_t>(renderer().PixelWidth() * renderer().PixelHeight()));
        // A null rectangle reads the whole target, and the pitch is in bytes, four to a pixel.
        SDL_RenderReadPixels(renderer().Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             renderer().PixelWidth() * 4);
        return pixels;
    }
};

TEST_P(PartialDraw, ShowsWhatTheWholeFrameShows) {
    ASSERT_TRUE(renderer().Ok());
    // Two of the tints let through what lies below. If a partial draw left old pixels under them,
    // they would blend a second time and the result would differ from the whole frame.
    const Color halfRed{1, 0, 0, 0.5f}, green{0, 1, 0, 1}, blue{0, 0, 1, 0.7f};
    // All three squares overlap around the middle, so a change to one of them also involves those
    // above and below it.
    const Frame first{{{{-200, 0}, 300, green}, {{100, 50}, 150, halfRed}, {{0, 0}, 120, blue}}};
    struct Case {
        const char* what;
        Frame next;
    };
    const Case cases[] = {
        {"a square under another retinted",
         {{{{-200, 0}, 300, green}, {{100, 50}, 150, green}, {{0, 0}, 120, blue}}}},
        {"the top square moved",
         {{{{-200, 0}, 300, green}, {{100, 50}, 150, halfRed}, {{300, -100}, 120, blue}}}},
        {"a square taken out", {{{{-200, 0}, 300, green}, {{0, 0}, 120, blue}}}},
        {"the top square limited", {first.squares, true}},
    };
    for (const Case& c : cases) {
        // Forcing the first frame gives each case the same screen to start from, whatever the case
        // before left there.
        Draw(first, true);
        Draw(c.next, false);
        const std::vector<Uint32> part = Pixels();
        // The same frame again would be left out as unchanged, so it is forced to get the
        // reference pixels.
        Draw(c.next, true);
        EXPECT_EQ(part, Pixels()) << c.what;
    }
}

// Runs each PartialDraw test with false and with true; the names follow the parameter, which is
// the window's headless flag.
INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, PartialDraw, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

} // namespace
} // namespace engine
