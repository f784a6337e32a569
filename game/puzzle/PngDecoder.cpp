/*
 * Turns the bytes of a PNG file into an RGBA image. Load reads the whole file into memory and
 * hands it to Decode, which walks the chunks, taking the size and pixel format from the header and
 * gathering the compressed bytes of the data chunks. Those bytes are then inflated, Unfilter
 * restores the rows in place, and RGB pixels gain an opaque alpha. A failure returns nothing and
 * puts the reason in error.
 */
#include "game/puzzle/PngDecoder.h"

#include "game/puzzle/Inflate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace game {

namespace {

constexpr std::array<std::uint8_t, 8> signature{137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::uint32_t maxSide = 4096; // level pictures are tiny; refuse absurd headers

// Each byte is widened before the shift, because a byte of 128 or more shifted by 24 would
// overflow a plain int.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Picks the neighbour closest to left + up - upLeft, with ties going to left, then up, an order
// the format fixes. For 10, 20 and 15 the estimate is 15, so upLeft wins with distance 0.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes the per-row filters in place; rows are stride bytes after their filter byte.
bool Unfilter(std::vector<std::uint8_t>& data, std::size_t rows, std::size_t stride, int bpp) {
    // The row above the first one counts as all zeros.
    std::vector<std::uint8_t> previous(stride, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* row = &data[y * (stride + 1) + 1];
        const std::uint8_t filter = row[-1];
        for (std::size_t i = 0; i < stride; ++i) {
            // Going bpp bytes back gives the same channel of the pixel to the left, already
            // restored because the loop runs upwards; the first pixel has no left neighbour and
            // uses 0.
            const int left = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
            const int up = previous[i];
            const int upLeft = i >= static_cast<std::size_t>(bpp) ? previous[i - bpp] : 0;
            int predictor = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predictor = left;
                break;
            case 2:
                predictor = up;
                break;
            case 3:
                predictor = (left + up) / 2;
                break;
            case 4:
                predictor = Paeth(left, up, upLeft);
                break;
            default:
                return false;
            }
            // Sums wrap modulo 256, as the filters require: 250 + 10 gives 4.
            row[i] = static_cast<std::uint8_t>(row[i] + predictor);
        }
        std::copy(row, row + stride, previous.begin());
    }
    return true;
}

} // namespace

std::optional<PngDecoder::Image> PngDecoder::Decode(std::span<const std::uint8_t> file,
                                                    std::string& error) {
    if (file.size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), file.begin())) {
        error = "not a PNG file";
        return {};
    }
    Image image;
    int channels = 0;
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    // A chunk is a length, a type, a body and a 4-byte checksum, hence 12 bytes around the body.
    for (std::size_t at = signature.size(); at + 12 <= file.size() && !ended;) {
        const std::uint32_t length = BigEndian(&file[at]);
        // The loop condition keeps this subtraction from wrapping. A chunk that runs past the file
        // stops the walk, and the missing end is reported after the loop.
        if (length > file.size() - at - 12) break;
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::uint8_t* body = &file[at + 8];
        if (type == "IHDR" && length == 13) {
            const std::uint32_t width = BigEndian(body), height = BigEndian(body + 4);
            if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
                error = "picture size out of range";
                return {};
            }
            if (body[8] != 8 || (body[9] != 6 && body[9] != 2) || body[12] != 0) {
                error = "only 8-bit RGB or RGBA pictures without interlacing are read";
                return {};
            }
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            // Stays 0 until a header is accepted, which the check after the loop relies on.
            channels = body[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // The data chunks together form one zlib stream, so they are joined before inflating.
            compressed.insert(compressed.end(), body, body + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (channels == 0 || !ended) {
        error = "missing header or end of picture";
        return {};
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
    // One filter byte precedes each row: an RGB picture 2 wide and 3 high needs (6 + 1) * 3 = 21
    // bytes.
    const std::size_t expected = (stride + 1) * static_cast<std::size_t>(image.height);
    auto data = Inflate::Zlib(compressed, expected);
    // Unfilter indexes by rows and stride without checking, so the size test must come first.
    if (!data || data->size() != expected ||
        !Unfilter(*data, static_cast<std::size_t>(image.height), stride, channels)) {
        error = "damaged picture data";
        return {};
    }
    image.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &(*data)[static_cast<std::size_t>(y) * (stride + 1) + 1];
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
            image.rgba.insert(image.rgba.end(),
                              {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}});
        }
    }
    return image;
}

std::optional<PngDecoder::Image> PngDecoder::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return {};
    }
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    return Decode(file, error);
}

} // namespace game
