#pragma once

namespace engine {

// Clocks of the frame loop, in seconds of game time.
struct Time {
    // Length of one fixed step. The board builds a level in fixed steps (up to 162 for a
    // 25 x 25 picture of six colours), so the step is short enough to keep that near 1.4 s.
    static constexpr float kFixedDeltaTime = 1.0f / 120.0f;
    // Frames never catch up more fixed steps than this, so a stall cannot snowball: the steps
    // of the longest frame the loop passes on (0.1 s), so that a slow device's frames still
    // build a board and fade a window in the time a fast one's do.
    static constexpr int kMaxFixedStepsPerFrame = 12;

    static inline float deltaTime = 0; // duration of the current frame
    static inline float time = 0;      // game time at the start of the current frame
    static inline float fixedTime = 0; // the fixed-step clock
    static inline float fixedDeltaTime = kFixedDeltaTime;
    static inline long frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline bool inFixedStep = false; // deltaTime reads as the step length inside a step

    static float DeltaTime() { return inFixedStep ? fixedDeltaTime : deltaTime; }
    static void Reset() {
        deltaTime = 0;
        time = 0;
        fixedTime = 0;
        frameCount = 0;
        inFixedStep = false;
    }
};

} // namespace engine
