#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Reads the PNG pictures the level tools write (8-bit RGBA or RGB, any filter, no interlace)
// without a graphics library, so that puzzle code and its tests can look at level files.
class PngDecoder {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // top row first
    };

    // The picture, or nothing with the reason in error.
    static std::optional<Image> Decode(std::span<const std::uint8_t> file, std::string& error);
    static std::optional<Image> Load(const std::string& path, std::string& error);
};

} // namespace game
