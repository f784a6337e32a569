/*
 * Checks how the game's picture becomes the mouse pointer. Draw is tested on its own, by reading
 * single pixels of the surface it returns. Show and the ways back to the system's pointer are
 * tested through the state that PointerCursor reports, since that state is shared and outlives a
 * call.
 */
#include "engine/platform/PointerCursor.h"

#include "engine/EngineFixture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// Bottom row first: red, green below; blue, white above.
std::shared_ptr<Picture> FourColours() {
    // White is half transparent, so the tests also see whether alpha comes through and leaves the
    // colour as it was.
    return std::make_shared<Picture>(
        2, 2,
        std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
}

SDL_Color PixelAt(const SDL_Surface& s, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than four times the width. The bytes are read
    // in the order red, green, blue, alpha, so the surface must have that layout.
    const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A headless window: the video system is up, as in a real run, though SDL's dummy driver
// makes no pointers (a real window's are seen in the review runs under Xvfb).
class PointerCursorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window = std::make_unique<Window>(true, 100, 100, "pointer");
        ASSERT_TRUE(window->Ok());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the pointer is restored while the window is still there.
        PointerCursor::Restore();
        window.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<Window> window;
};

TEST_F(PointerCursorTest, DrawsThePictureTopRowFirstAtTheAskedSize) {
    struct Case {
        int size;
        int x, y; // a pixel of the drawn surface, from the top left
        SDL_Color expected;
    };
    // The picture is stored from the bottom up and the surface from the top down, so pixel (0, 0)
    // is blue, the first of the upper row. At size 8 each source pixel covers 4 by 4, and the
    // corners (0, 7) and (7, 0) must show pure red and white.
    const Case cases[] = {
        {2, 0, 0, {0, 0, 255, 255}},     {2, 1, 1, {0, 255, 0, 255}},
        {2, 1, 0, {255, 255, 255, 128}}, {8, 0, 7, {255, 0, 0, 255}},
        {8, 7, 0, {255, 255, 255, 128}},
    };
    const auto art = FourColours();
    for (const Case& c : cases) {
        SDL_Surface* drawn = PointerCursor::Draw(*art, c.size);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->w, c.size);
        const SDL_Color p = PixelAt(*drawn, c.x, c.y);
        EXPECT_EQ(p.r, c.expected.r) << c.size << " " << c.x << "," << c.y;
        EXPECT_EQ(p.g, c.expected.g) << c.size << " " << c.x << "," << c.y;
        EXPECT_EQ(p.b, c.expected.b) << c.size << " " << c.x << "," << c.y;
        EXPECT_EQ(p.a, c.expected.a) << c.size << " " << c.x << "," << c.y;
        // The caller owns the surface that Draw returns.
        SDL_FreeSurface(drawn);
    }
    EXPECT_EQ(PointerCursor::Draw(*art, 0), nullptr);
}

TEST_F(PointerCursorTest, ShowsTheGamesPictureUntilTheSystemsOwnIsRestored) {
    const auto art = FourColours();
    EXPECT_EQ(PointerCursor::Shown(), nullptr);
    // The hot spot is given in pixels of the picture. Its side of 2 is drawn at 32, a factor of
    // 16, so (1, 1) becomes (16, 16).
    PointerCursor::Show(art, {1, 1}, 32);
    EXPECT_EQ(PointerCursor::Shown(), art.get());
    EXPECT_EQ(PointerCursor::ShownSize(), 32);
    EXPECT_EQ(PointerCursor::ShownHotSpot(), (Vector2{16, 16})) << "scaled with the art";

    Platform::ResetCursor();
    EXPECT_EQ(PointerCursor::Shown(), nullptr) << "the options' reset ends it too";
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());

    // Scaled by 4 this would be (20, -12), outside the picture. Each axis is held within 0 to 7,
    // which gives (7, 0).
    PointerCursor::Show(art, {5, -3}, 8);
    EXPECT_EQ(PointerCursor::ShownHotSpot(), (Vector2{7, 0})) << "kept on the picture";
    // Showing no picture has the same effect as restoring the system's pointer.
    PointerCursor::Show(nullptr, {0, 0}, 8);
    EXPECT_EQ(PointerCursor::Shown(), nullptr);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

} // namespace
} // namespace engine
