#pragma once

#include <cstdint>
#include <vector>

namespace game {

// A decoded picture as the importer receives it: 8-bit RGBA, the top row first.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace game
