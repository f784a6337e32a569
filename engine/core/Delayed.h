#pragma once

#include "engine/core/Sequence.h"

#include <functional>

namespace engine {

// A sequence that waits `seconds` of game time, then calls `callback` once and ends.
inline Sequence WaitThenCall(float seconds, std::function<void()> callback) {
    co_await WaitSeconds{seconds};
    callback();
}

} // namespace engine
