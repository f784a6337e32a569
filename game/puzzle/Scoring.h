#pragma once

#include <algorithm>

namespace game {

// A stroke with a mistake costs one of these; with none left the level is lost.
inline constexpr int kLives = 3;
inline constexpr int kMaxStars = 3;

// A solved picture earns a star for every mistake it was spared.
constexpr int StarsFor(int mistakes) {
    return std::max(0, kMaxStars - mistakes);
}

} // namespace game
