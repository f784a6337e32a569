/*
 * Paints a 64 by 64 opaque RGBA picture with a one-pixel bluish grey rim, so neighbouring tiles
 * meet in a line two pixels wide.
 */
#include "screens/GridTile.h"

#include "engine/render/Picture.h"

#include <cstdint>
#include <vector>

std::shared_ptr<engine::Picture> GridTile() {
    constexpr int kSize = 64;
    constexpr int kRim = 1;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool rim = x < kRim || y < kRim || x >= kSize - kRim || y >= kSize - kRim;
            const uint8_t level = rim ? 200 : 255;
            // Rows follow one another at four bytes a pixel: x 1, y 2 starts at 516.
            uint8_t* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = level;
            p[1] = level;
            p[2] = static_cast<uint8_t>(rim ? 210 : 255);
            p[3] = 255;
        }
    // Made on the first call and shared by later ones.
    static const std::shared_ptr<engine::Picture> tile = std::make_shared<engine::Picture>(kSize, kSize, pixels);
    return tile;
}
