#pragma once

#include "engine/assets/PngReader.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

// Reads JPEG pictures through SDL_image as 8-bit RGBA, with the PNG reader's limits: a picture
// wider or taller than the caller's limit is refused from its header before it is decoded, and
// a file larger than PngReader::maxFileBytes unread. A photograph a phone took turned is turned
// upright, as its EXIF orientation says.
class JpegReader {
public:
    using Image = PngReader::Image;
    using Rows = PngReader::Rows;

    static bool IsJpeg(std::span<const std::uint8_t> file);
    // The picture, or nothing with the reason in error.
    static std::optional<Image> Decode(std::span<const std::uint8_t> file, int maxSide,
                                       std::string& error, Rows rows = Rows::TopFirst);
    static std::optional<Image> Load(const std::string& path, int maxSide, std::string& error,
                                     Rows rows = Rows::TopFirst);
};

} // namespace engine
