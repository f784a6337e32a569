#pragma once

namespace game {

// A level picture is at most 25 x 25 cells in the shipped game; one far beyond this is refused
// as it is read, as if it were missing.
inline constexpr int maxLevelPictureSide = 100;

} // namespace game
