// A window's screen is laid out for the size the window has after every change: resizes, F11
// and the options' full-screen switch, told by SDL's size events.
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// A window on SDL's dummy display, whose sizes SDL keeps itself.
class WindowSize : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        owned = std::make_unique<Window>(false, 600, 1000, "size");
        ASSERT_TRUE(owned->Ok());
        Pump();
        SDL_DisplayMode display{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
        displaySize = {static_cast<float>(display.w), static_cast<float>(display.h)};
        ASSERT_NE(displaySize, (Vector2{600, 1000}));
    }
    void TearDown() override {
        owned.reset();
        Input::Reset();
    }

    void Pump() {
        bool pausedChanged = false, paused = false;
        ASSERT_TRUE(owned->PumpEvents(pausedChanged, paused));
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event SizeChanged(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }
    static SDL_Event F11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        return e;
    }
    Vector2 LaidOutFor() const {
        const Renderer& renderer = owned->GetRenderer();
        return {static_cast<float>(renderer.PixelWidth()),
                static_cast<float>(renderer.PixelHeight())};
    }
    static Vector2 WindowPixels() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(Renderer::Current()->Handle(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // The screen, in reference units, is as high as the window's shape asks.
    void ExpectLaidOutFor(Vector2 pixels) const {
        EXPECT_EQ(LaidOutFor(), pixels);
        EXPECT_FLOAT_EQ(Scene::ScreenSize().y, Scene::kReferenceWidth * pixels.y / pixels.x);
    }

    std::unique_ptr<Window> owned;
    Vector2 displaySize;
};

TEST_F(WindowSize, AResizeLaysTheScreenOutForTheNewSize) {
    ExpectLaidOutFor({600, 1000});
    SDL_SetWindowSize(SDL_RenderGetWindow(owned->GetRenderer().Handle()), 844, 390);
    Pump();
    ExpectLaidOutFor({844, 390});
}

TEST_F(WindowSize, F11AndF11AgainFollowTheWindow) {
    Push(F11());
    Pump();
    ASSERT_TRUE(owned->Fullscreen());
    ExpectLaidOutFor(WindowPixels());
    EXPECT_EQ(LaidOutFor(), displaySize);
    Push(F11());
    Pump();
    ASSERT_FALSE(owned->Fullscreen());
    ExpectLaidOutFor({600, 1000});
}

TEST_F(WindowSize, TheOptionsSwitchFollowsTheWindowAsF11Does) {
    Platform::SetFullscreen(true);
    Pump();
    ExpectLaidOutFor(displaySize);
    Platform::SetFullscreen(false);
    Pump();
    ExpectLaidOutFor({600, 1000});
}

// What a size event says is what SDL counted; the window's own size is what it shows.
TEST_F(WindowSize, ASizeEventIsNotTakenForTheWindowsSize) {
    Push(SizeChanged(static_cast<int>(displaySize.x), static_cast<int>(displaySize.y)));
    Pump();
    ExpectLaidOutFor({600, 1000});
}

} // namespace
} // namespace engine
