/*
 * Rounds a time down to a step boundary and schedules the frame that will show the next step.
 */
#include "engine/core/SteppedTime.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

float SteppedTime(float seconds, float stepsPerSecond) {
    if (stepsPerSecond <= 0) return seconds;
    const float step = 1 / stepsPerSecond;
    // With 4 steps per second, 0.6 s becomes 0.5 s and the next frame is asked for in 0.15 s.
    const float stepped = std::floor(seconds / step) * step;
    Engine::RequestFrameIn(stepped + step - seconds);
    return stepped;
}

} // namespace engine
