#include "engine/assets/PictureFile.h"

#include "engine/assets/JpegReader.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

bool IsPng(std::span<const std::uint8_t> file) {
    constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return file.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), file.begin());
}

} // namespace

std::optional<PngReader::Image> PictureFile::Decode(std::span<const std::uint8_t> file, int maxSide,
                                                    std::string& error) {
    if (IsPng(file)) return PngReader::Decode(file, maxSide, error);
    if (JpegReader::IsJpeg(file)) return JpegReader::Decode(file, maxSide, error);
    error = "neither a PNG nor a JPEG picture";
    return std::nullopt;
}

std::optional<PngReader::Image> PictureFile::Load(const std::string& path, int maxSide,
                                                  std::string& error) {
    const auto file = PngReader::ReadFile(path, error);
    if (!file) return std::nullopt;
    return Decode(*file, maxSide, error);
}

} // namespace engine
