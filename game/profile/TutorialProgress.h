#pragma once

#include <cstdint>

namespace game {

// The tutorial's progress as a profile stores it.
namespace TutorialProgress {

inline constexpr int32_t kFinished = -1;  // over, or never needed
inline constexpr int32_t kNotStarted = 0; // a new profile
inline constexpr int32_t kLastStep = 8;   // steps 1 to 8 run on the first level of a game

} // namespace TutorialProgress

} // namespace game
