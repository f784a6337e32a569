#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Window;

// The desktop's loop around Engine::RunFrame. While something moves it runs frames at the
// target frame rate; while nothing does it draws nothing and sleeps until input arrives or a
// timer of the game is due, so that an idle screen costs next to nothing.
class FrameLoop {
public:
    explicit FrameLoop(Window& window);

    // One frame of the given length: the window's events, then the engine's frame, drawn when
    // `draw` is set and something changed; after the first picture, the sound device opens.
    // False when the player closed the window.
    bool Step(float deltaTime, bool draw);
    // Frames until the window closes, quit is asked or `frames` frames ran (negative: no
    // limit). With fixedDeltaTime > 0 every frame has that length instead of the time measured.
    // In a browser the page's animation callback runs the frames and Run never returns.
    void Run(float fixedDeltaTime, long frames);

    // The longest sleep while idle: game code that counts time in its per-frame step without
    // moving anything on screen is late by at most this much.
    static constexpr double kMaxIdleWait = 0.25;
    // A longer frame than this is a stall, not time the game should skip ahead by.
    static constexpr double kMaxFrameTime = 0.1;

    // Every frame that drew, in order (for measuring a window's frames): when it began, in
    // seconds of the system's steady clock, and how long its work took.
    struct DrawnFrame {
        double began, seconds;
    };
    const std::vector<DrawnFrame>& DrawnFrameTimes() const { return drawnFrameTimes; }
    void KeepDrawnFrameTimes(bool keep) { keepFrameTimes = keep; }

private:
    // Waits after a frame that began at `frameStart` (performance counter); returns the
    // seconds slept because nothing moved.
    double WaitForNextFrame(uint64_t frameStart) const;

    Window& window;
    bool soundOpened = false;
    bool keepFrameTimes = false;
    std::vector<DrawnFrame> drawnFrameTimes;
};

} // namespace engine
