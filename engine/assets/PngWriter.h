#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Writes 8-bit RGBA pictures as PNG files through libpng, for pictures the game makes and
// keeps (a player's own puzzle), which PngReader reads back.
class PngWriter {
public:
    // rgba holds width x height pixels, the top row first. Nothing when libpng refuses.
    static std::optional<std::vector<std::uint8_t>> Encode(int width, int height,
                                                           std::span<const std::uint8_t> rgba);
};

} // namespace engine
