#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads PNG pictures through libpng, any colour type and depth, as 8-bit RGBA. A picture wider
// or taller than the limit the caller gives is refused from its header, before its pixels are
// read, so that a small file cannot ask for gigabytes; so is anything that is not a PNG.
// The one reader of pictures for the game, the level validator and the fuzz target.
class PngReader {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // rows in the order asked for
    };
    // Bottom row first is how the game's pictures hold their pixels: read so, they need no
    // second copy turned over.
    enum class Rows { TopFirst, BottomFirst };

    // No PNG file the game reads comes near this; a larger file is refused unread.
    static constexpr std::size_t maxFileBytes = 32u << 20;
    // The whole file, or nothing with the reason in error: one larger than maxFileBytes is
    // refused unread (also by the JPEG reader).
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path,
                                                             std::string& error);

    struct Size {
        int width = 0;
        int height = 0;
    };

    // The picture, or nothing with the reason in error.
    static std::optional<Image> Decode(std::span<const std::uint8_t> file, int maxSide,
                                       std::string& error, Rows rows = Rows::TopFirst);
    static std::optional<Image> Load(const std::string& path, int maxSide, std::string& error,
                                     Rows rows = Rows::TopFirst);
    // The pixels a row at a time, top row first, as Decode gives them, for a caller that need
    // not hold the picture whole. False, with the reason in error, for what Decode refuses and
    // also for a picture that rows cannot give as Decode does (interlaced, 16 bits a channel,
    // a gamma other than sRGB's); rows may have been given before a damage is found.
    using RowSink = std::function<void(int y, const std::uint8_t* rgba)>;
    static bool DecodeRows(std::span<const std::uint8_t> file, int maxSide, std::string& error,
                           const RowSink& row);
    static bool LoadRows(const std::string& path, int maxSide, std::string& error,
                         const RowSink& row);
    // Only the size from the file's header, with the same refusals as Load short of a damage
    // past the header; the pixels are not read.
    static std::optional<Size> LoadSize(const std::string& path, int maxSide, std::string& error);
};

} // namespace engine
