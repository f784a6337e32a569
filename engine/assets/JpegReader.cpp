#include "engine/assets/JpegReader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace engine {
namespace {

struct Header {
    int width = 0;
    int height = 0;
    int orientation = 1; // EXIF: 1 upright, 2 to 8 mirrored and turned
};

int Big16(const std::uint8_t* p) {
    return p[0] << 8 | p[1];
}

// EXIF's orientation from an APP1 segment; 1 where it says nothing readable.
int Orientation(std::span<const std::uint8_t> segment) {
    constexpr std::uint8_t exif[] = {'E', 'x', 'i', 'f', 0, 0};
    if (segment.size() < 6 + 8 || !std::equal(exif, exif + 6, segment.begin())) return 1;
    const std::span<const std::uint8_t> tiff = segment.subspan(6);
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
    const auto read = [&](std::size_t at, int bytes) -> long long {
        if (at + static_cast<std::size_t>(bytes) > tiff.size()) return -1;
        long long value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<long long>(
                         tiff[at + static_cast<std::size_t>(little ? i : bytes - 1 - i)])
                     << (8 * i);
        return value;
    };
    const long long directory = read(4, 4);
    const long long entries = directory < 0 ? -1 : read(static_cast<std::size_t>(directory), 2);
    for (long long e = 0; e < entries; ++e) {
        const std::size_t entry = static_cast<std::size_t>(directory + 2 + 12 * e);
        if (read(entry, 2) != 0x0112) continue;
        const long long value = read(entry + 8, 2);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

// The size from the frame header and the orientation from EXIF, walking the segments up to
// the frame; nothing, with the reason in error, for a file that is no JPEG or breaks off first.
std::optional<Header> ReadHeader(std::span<const std::uint8_t> file, std::string& error) {
    Header header;
    std::size_t at = 2;
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF) break;
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break; // the end, or the data, before a frame
        const std::size_t length = static_cast<std::size_t>(Big16(&file[at + 2]));
        if (length < 2 || at + 2 + length > file.size()) break;
        const std::span<const std::uint8_t> segment = file.subspan(at + 4, length - 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (segment.size() < 5) break;
            header.height = Big16(&segment[1]);
            header.width = Big16(&segment[3]);
            return header;
        }
        if (marker == 0xE1 && header.orientation == 1) header.orientation = Orientation(segment);
        at += 2 + length;
    }
    error = "not a readable JPEG: no frame header";
    return std::nullopt;
}

// The pixel of the stored picture that lands at (x, y) of the upright one.
std::pair<int, int> StoredPixel(int orientation, int x, int y, int width, int height) {
    switch (orientation) {
    case 2:
        return {width - 1 - x, y};
    case 3:
        return {width - 1 - x, height - 1 - y};
    case 4:
        return {x, height - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {y, height - 1 - x};
    case 7:
        return {width - 1 - y, height - 1 - x};
    case 8:
        return {width - 1 - y, x};
    default:
        return {x, y};
    }
}

} // namespace

bool JpegReader::IsJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

std::optional<JpegReader::Image> JpegReader::Decode(std::span<const std::uint8_t> file, int maxSide,
                                                    std::string& error, Rows rows) {
    if (!IsJpeg(file)) {
        error = "not a JPEG";
        return std::nullopt;
    }
    if (file.size() > PngReader::maxFileBytes) {
        error = "too large for a picture";
        return std::nullopt;
    }
    const auto header = ReadHeader(file, error);
    if (!header) return std::nullopt;
    if (header->width < 1 || header->height < 1 || header->width > maxSide ||
        header->height > maxSide) {
        error = "a picture of " + std::to_string(header->width) + " x " +
                std::to_string(header->height) + " is larger than " + std::to_string(maxSide) +
                " x " + std::to_string(maxSide);
        return std::nullopt;
    }
    SDL_Surface* loaded =
        IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, "JPG");
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("not a readable JPEG: ") + IMG_GetError();
        return std::nullopt;
    }
    const int storedWidth = rgba->w, storedHeight = rgba->h;
    const bool turned = header->orientation >= 5;
    Image image{turned ? storedHeight : storedWidth, turned ? storedWidth : storedHeight, {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* stored = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        const int row = rows == Rows::TopFirst ? y : image.height - 1 - y;
        for (int x = 0; x < image.width; ++x) {
            const auto [sx, sy] = StoredPixel(header->orientation, x, y, storedWidth, storedHeight);
            std::copy_n(
                stored + static_cast<std::size_t>(sy) * rgba->pitch +
                    static_cast<std::size_t>(sx) * 4,
                4,
                image.rgba.begin() +
                    static_cast<long>((static_cast<std::size_t>(row) * image.width + x) * 4));
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<JpegReader::Image> JpegReader::Load(const std::string& path, int maxSide,
                                                  std::string& error, Rows rows) {
    const auto file = PngReader::ReadFile(path, error);
    if (!file) return std::nullopt;
    return Decode(*file, maxSide, error, rows);
}

} // namespace engine
