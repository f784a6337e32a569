/*
 * Checks what a window makes of SDL's events and how it works out sizes. An event goes from Push
 * into SDL's queue, Pump lets the window read it, and the result shows up as raw input, as the
 * pause flags, as the end of the run or as a redraw. The geometry tests at the end need no window
 * and run tables of cases through static functions.
 */
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// SDL's events as the player's input, fed with SDL_PushEvent to a headless window (a window on
// SDL's dummy display leaks inside the system's libraries).
class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        owned = std::make_unique<Window>(true, 400, 300, "events");
        ASSERT_TRUE(window().Ok());
        // Opening a window can leave events of its own in the queue. They are pumped and thrown
        // away, so the exact counts in the tests hold.
        Pump();
        Input::TakeQueued();
    }
    void TearDown() override {
        owned.reset();
        Input::Reset();
    }

    Window& window() { return *owned; }
    // Both flags are filled in by the window on every call. The result turns false when the run
    // should end.
    bool Pump() { return window().PumpEvents(pausedChanged, paused); }
    // SDL copies the event, so a local is enough. A failed ASSERT here leaves only this helper,
    // not the test that called it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        // The type decides which part of the event union is read, so it has to agree with the
        // fields set below.
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    std::unique_ptr<Window> owned;
    bool pausedChanged = false;
    bool paused = false;
};

TEST_F(WindowEvents, PressesReachTheInputWithTheirButton) {
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 50, 60)); // pans a zoomed board
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 70, 80));     // not a button of the game
    EXPECT_TRUE(Pump());
    const auto queued = Input::TakeQueued();
    // Three of the four presses: the extra button is dropped. The game counts left 0, right 1,
    // middle 2, while SDL counts left 1, middle 2, right 3, so the numbers are mapped and not just
    // shifted.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::Down);
    EXPECT_EQ(queued[0].button, 1);
    EXPECT_EQ(queued[0].pixels, (Vector2{10, 20}));
    EXPECT_EQ(queued[1].kind, Input::RawKind::Up);
    EXPECT_EQ(queued[1].button, 0);
    EXPECT_EQ(queued[2].button, 2);
}

TEST_F(WindowEvents, SpaceIsHeldFromItsPressToItsRelease) {
    SDL_Event down = Key(SDLK_SPACE);
    SDL_Event repeat = down;
    // Marks the event as sent by a key that is being held. It must queue nothing, hence one entry
    // for two events.
    repeat.key.repeat = 1;
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    Push(down);
    Push(repeat);
    Pump();
    auto queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    // Taking an event from the queue doesn't change the key's state; only Apply does. No engine
    // frame runs here, so the test applies it by hand.
    Input::Apply(queued[0], {});
    EXPECT_TRUE(Input::KeyHeld("space"));
    Push(up);
    Pump();
    queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    Input::Apply(queued[0], {});
    EXPECT_FALSE(Input::KeyHeld("space"));
}

TEST_F(WindowEvents, EscapeAndBackAreOneKey) {
    Push(Key(SDLK_ESCAPE));
    // The back key of Android. Each press gives its own entry, and the two can't be told apart
    // afterwards.
    Push(Key(SDLK_AC_BACK));
    Pump();
    const auto queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::Escape);
    EXPECT_EQ(queued[1].kind, Input::RawKind::Escape);
}

TEST_F(WindowEvents, MinimisingPausesAndRestoringResumes) {
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Pump();
    EXPECT_TRUE(pausedChanged);
    EXPECT_TRUE(paused);
    // The window is still minimised, but pausedChanged reports only a change since the last call,
    // so it falls back to false.
    Pump();
    EXPECT_FALSE(pausedChanged) << "nothing new";
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Pump();
    EXPECT_TRUE(pausedChanged);
    EXPECT_FALSE(paused);
}

TEST_F(WindowEvents, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Pump());
}

TEST_F(WindowEvents, AHeadlessSurfaceKeepsItsSizeOverAResize) {
    SDL_Event resized = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    // The new width and height, the window's 400 by 300 turned on its side. A headless surface
    // must ignore them.
    resized.window.data1 = 300;
    resized.window.data2 = 400;
    Push(resized);
    Pump();
    EXPECT_EQ(window().GetRenderer().PixelWidth(), 400);
    EXPECT_EQ(window().GetRenderer().PixelHeight(), 300);
}

TEST_F(WindowEvents, F11LeavesAHeadlessRunAsItIs) {
    Push(Key(SDLK_F11));
    Pump();
    // The key is used up by the window: it doesn't switch to full screen here, nor does it reach
    // the game as input.
    EXPECT_FALSE(window().Fullscreen());
    EXPECT_TRUE(Input::TakeQueued().empty());
}

TEST_F(WindowEvents, AnUncoveredWindowIsDrawnAgain) {
    Renderer& renderer = window().GetRenderer();
    renderer.BeginFrame(Color::White());
    renderer.EndFrame(false);
    renderer.BeginFrame(Color::White());
    // The second frame is the same as the first, so it isn't drawn again and EndFrame returns
    // false. After the exposed event the same frame must be drawn once more.
    EXPECT_FALSE(renderer.EndFrame(false));
    Push(WindowEvent(SDL_WINDOWEVENT_EXPOSED));
    Pump();
    renderer.BeginFrame(Color::White());
    EXPECT_TRUE(renderer.EndFrame(false));
}

TEST(WindowGeometry, PointsOfAHighDensityWindowBecomeItsFinerPixels) {
    struct Case {
        Vector2 point, points, pixels, expected;
    };
    // Each axis is scaled by pixels over points: 399 * 1000 / 400 = 997.5 and 299 * 750 / 300 =
    // 747.5. A window of no size would divide by zero, so its point comes back unchanged.
    for (const Case& c : {Case{{100, 50}, {400, 300}, {800, 600}, {200, 100}},
                          Case{{100, 50}, {400, 300}, {400, 300}, {100, 50}},
                          Case{{399, 299}, {400, 300}, {1000, 750}, {997.5f, 747.5f}},
                          Case{{7, 9}, {0, 0}, {800, 600}, {7, 9}}})
        EXPECT_EQ(Window::PointToPixels(c.point, c.points, c.pixels), c.expected)
            << c.point.x << "," << c.point.y;
}

TEST(WindowGeometry, TheWindowTakesTheLargestSizeOfItsShapeThatFits) {
    struct Case {
        Vector2 shape, room, expected;
    };
    // The display of 1366 x 768 with a 32-point panel: a phone's tall window used to open
    // 1280 points tall, half of it off the screen.
    for (const Case& c :
         {Case{{720, 1280}, {1366, 736}, {414, 736}}, Case{{1366, 768}, {1366, 736}, {1309, 736}},
          Case{{1366, 768}, {3840, 2160}, {3840, 2158}},
          Case{{720, 1280}, {1080, 1920}, {1080, 1920}}, Case{{720, 1280}, {0, 0}, {720, 1280}}}) {
        // The smaller of the two ratios decides. For 720 x 1280 in 1366 x 736 that is 736 / 1280 =
        // 0.575, which gives 414 x 736. Fractions are cut off: 768 * 3840 / 1366 is 2158.9 and
        // becomes 2158. With no room known the shape is returned as it is.
        const Vector2 size = Window::FitShape(c.shape, c.room);
        EXPECT_EQ(size, c.expected) << c.room.x << "x" << c.room.y;
        // The shape's own width counts as a limit too, because the case without room returns it
        // whole.
        EXPECT_LE(size.x, std::max(c.room.x, c.shape.x));
    }
}

} // namespace
} // namespace engine
