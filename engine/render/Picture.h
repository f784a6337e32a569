#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// A picture asset: width, height and RGBA pixels, bottom row first. The texture for drawing is
// made on first use.
class Picture {
public:
    Picture(int width, int height, std::vector<uint8_t> rgbaBottomRowFirst);
    ~Picture();

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixel (x, y) with y from the bottom row, channels from 0 to 1.
    Color GetPixel(int x, int y) const;
    // All pixels, bottom row first and left to right within a row.
    std::vector<Color> GetPixels() const;
    const std::vector<uint8_t>& Rgba() const { return rgba; }

    Texture* GetTexture() const; // null when nothing can draw (no renderer)

private:
    int width;
    int height;
    std::vector<uint8_t> rgba;
    mutable std::unique_ptr<Texture> texture;
};

} // namespace engine
