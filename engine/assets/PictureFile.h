#pragma once

#include "engine/assets/PngReader.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

// A picture file from outside the game (a drawing or a photograph the player gives it), read
// as PNG or JPEG by what its bytes are, whatever its name says, through the game's readers and
// with their limits. Top row first.
class PictureFile {
public:
    static std::optional<PngReader::Image> Decode(std::span<const std::uint8_t> file, int maxSide,
                                                  std::string& error);
    static std::optional<PngReader::Image> Load(const std::string& path, int maxSide,
                                                std::string& error);
};

} // namespace engine
