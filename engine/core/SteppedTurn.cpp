#include "engine/core/SteppedTurn.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SteppedTurn(float seconds, float degreesPerSecond, float period, float stepsPerSecond) {
    const double speed = std::fabs(degreesPerSecond);
    if (speed <= 0 || period <= 0) return 0;
    const double sign = degreesPerSecond < 0 ? -1 : 1;
    if (stepsPerSecond <= 0) return static_cast<float>(sign * std::fmod(seconds * speed, period));
    const long steps = std::max(1L, std::lround(period * stepsPerSecond / speed));
    const double step = period / (speed * static_cast<double>(steps)); // seconds
    const auto done = static_cast<long>(std::floor(seconds / step));
    Engine::RequestStepIn(static_cast<float>((static_cast<double>(done) + 1) * step - seconds));
    // From the whole steps alone, so that a turn met again is the same number.
    return static_cast<float>(sign * static_cast<double>(done % steps) * (period / steps));
}

} // namespace engine
