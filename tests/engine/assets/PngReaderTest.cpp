#include "engine/assets/PngReader.h"

#include "game/puzzle/LevelPictureLimit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <png.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#if defined(__SANITIZE_ADDRESS__)
#define WATCHES_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WATCHES_ALLOCATIONS 1
#endif
#endif
#ifdef WATCHES_ALLOCATIONS
// The sanitizers' runtime has it; GCC ships no header of it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A PNG written by libpng from `pixels` (top row first) in the given format.
Bytes Written(int width, int height, png_uint_32 format, const Bytes& pixels,
              const Bytes& colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // Colour map entries are RGBA, 4 bytes each: the 16 bytes of the palette case make 4 entries.
    image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With no buffer given, libpng only works out the size needed; the second call does the
    // writing. The row stride of 0 tells it that the rows are packed without gaps.
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map), 0);
    Bytes file(size);
    EXPECT_NE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, map), 0)
        << image.message;
    // The second call leaves in size the number of bytes it really wrote.
    file.resize(size);
    return file;
}

Bytes Opaque(int width, int height) {
    // The cast comes first so that the whole product is worked out as size_t and not as int.
    return Bytes(static_cast<size_t>(width) * height * 4, 255);
}

// The header's width and height replaced, with its checksum made right again.
Bytes WithSize(Bytes file, png_uint_32 width, png_uint_32 height) {
    // A PNG opens with 8 bytes of signature, then the header chunk's length and type, 4 bytes
    // each. That puts the width at byte 16 and the height at byte 20, both with the highest byte
    // first: 100000 becomes 00 01 86 A0.
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        file[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and its 13 bytes of data, 17 bytes from byte 12, and is
    // stored right behind them at byte 29.
    const uLong crc = crc32(0, file.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        file[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return file;
}

// The rows DecodeRows gives, `width` pixels each, in order and joined; nothing when it refuses.
std::optional<Bytes> ByRows(std::span<const std::uint8_t> file, int maxSide, int width,
                            std::string& error) {
    Bytes joined;
    int next = 0;
    const bool ok =
        PngReader::DecodeRows(file, maxSide, error, [&](int y, const std::uint8_t* row) {
            // Rows have to arrive from 0 upwards with none skipped or repeated.
            EXPECT_EQ(y, next++);
            // The callback gets no row length, so the caller's width must be that of the picture:
            // a larger one would read past the row.
            joined.insert(joined.end(), row, row + static_cast<size_t>(width) * 4);
        });
    // Rows may have been delivered before a refusal, as when a file is cut short; they are thrown
    // away here.
    return ok ? std::optional(joined) : std::nullopt;
}

TEST(PngReaderTest, ReadsEveryKindOfPngAsRgba) {
    // Opaque red, half transparent blue, an opaque dark colour and a fully transparent pixel, so
    // that alpha is checked along with colour.
    const Bytes expected = {255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 255, 0, 0, 0, 0};
    struct Case {
        const char* name;
        Bytes file;
        Bytes rgba;
    };
    // Formats without alpha come out as 255, and a grey value is repeated in the three colours:
    // 200 reads as 200, 200, 200, 255. The palette case uses the expected pixels as its colour map
    // with the indices 0 to 3, so it decodes to the same bytes.
    const std::vector<Case> cases = {
        {"rgba", Written(2, 2, PNG_FORMAT_RGBA, expected), expected},
        {"rgb",
         Written(2, 2, PNG_FORMAT_RGB, {255, 0, 0, 0, 0, 255, 10, 20, 30, 0, 0, 0}),
         {255, 0, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255, 0, 0, 0, 255}},
        {"grey", Written(2, 1, PNG_FORMAT_GRAY, {0, 200}), {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey and alpha",
         Written(2, 1, PNG_FORMAT_GA, {7, 255, 9, 0}),
         {7, 7, 7, 255, 9, 9, 9, 0}},
        {"palette", Written(2, 2, PNG_FORMAT_RGBA_COLORMAP, {0, 1, 2, 3}, expected), expected},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto image = PngReader::Decode(c.file, 100, error);
        ASSERT_TRUE(image) << c.name << ": " << error;
        EXPECT_EQ(image->width, 2) << c.name;
        EXPECT_EQ(image->rgba, c.rgba) << c.name;
        EXPECT_EQ(ByRows(c.file, 100, 2, error), c.rgba) << c.name << " by rows: " << error;
        // Bottom row first: the same rows in the other order.
        const auto turned = PngReader::Decode(c.file, 100, error, PngReader::Rows::BottomFirst);
        ASSERT_TRUE(turned) << c.name << ": " << error;
        const size_t row = static_cast<size_t>(image->width) * 4;
        // Row y of the turned picture is compared with the row as far from the end of the expected
        // one. With 2 rows of 8 bytes, row 0 is held against bytes 8 to 15 and row 1 against bytes
        // 0 to 7.
        for (int y = 0; y < image->height; ++y)
            EXPECT_TRUE(std::equal(turned->rgba.begin() + static_cast<long>(row * y),
                                   turned->rgba.begin() + static_cast<long>(row * (y + 1)),
                                   c.rgba.end() - static_cast<long>(row * (y + 1))))
                << c.name << " row " << y;
    }
}

TEST(PngReaderTest, RefusesWhatIsNotAWholePng) {
    const Bytes good = Written(3, 3, PNG_FORMAT_RGBA, Opaque(3, 3));
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='99999' "
                            "height='99999'><rect width='99999' height='99999'/></svg>";
    Bytes flipped = good;
    flipped[good.size() - 20] ^= 0x55; // inside the picture data: its checksum no longer fits
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"nothing", {}},
        {"svg", Bytes(svg.begin(), svg.end())},
        {"jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}},
        {"damaged data", flipped},
    };
    for (const auto& [name, file] : cases) {
        std::string error;
        EXPECT_FALSE(PngReader::Decode(file, 100, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        error.clear();
        EXPECT_FALSE(ByRows(file, 100, 3, error)) << name << " by rows";
        EXPECT_FALSE(error.empty()) << name << " by rows";
    }
    // Cut anywhere before the end of its pixels, a file is refused; only its closing chunk
    // (12 bytes) can go missing, as every pixel has been read by then.
    const size_t endMarker = 12;
    for (size_t length = 0; length < good.size(); ++length) {
        std::string error;
        EXPECT_EQ(bool(PngReader::Decode(std::span(good).first(length), 100, error)),
                  length >= good.size() - endMarker)
            << length << " of " << good.size();
        EXPECT_EQ(bool(ByRows(std::span(good).first(length), 100, 3, error)),
                  length >= good.size() - endMarker)
            << length << " of " << good.size() << " by rows";
    }
}

#ifdef WATCHES_ALLOCATIONS
// The largest allocation of the process while `watching`, seen through the sanitizer's hooks.
bool watching = false;
size_t largest = 0;
void Allocated(const volatile void*, size_t size) {
    if (watching) largest = std::max(largest, size);
}
void Freed(const volatile void*) {}
#endif

TEST(PngReaderTest, AChunkLongerThanItsFileAsksForNoRoom) {
#ifndef WATCHES_ALLOCATIONS
    GTEST_SKIP() << "allocations are watched through the sanitizer's hooks";
#else
    // After the header, a text chunk that declares 1.8 GB of data, in a file of some bytes.
    const Bytes good = Written(3, 3, PNG_FORMAT_RGBA, Opaque(3, 3));
    constexpr size_t afterHeader = 8 + 25;
    Bytes file(good.begin(), good.begin() + afterHeader);
    file.insert(file.end(), {0x70, 0, 0, 0, 'i', 'T', 'X', 't', 'k', 'e', 'y', 0});
    file.insert(file.end(), good.begin() + afterHeader, good.end());
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    ASSERT_TRUE(hooked);
    std::string error;
    largest = 0;
    watching = true;
    const bool whole = PngReader::Decode(file, 100, error).has_value();
    const bool byRows = ByRows(file, 100, 3, error).has_value();
    watching = false;
    EXPECT_FALSE(whole);
    EXPECT_FALSE(byRows);
    EXPECT_LT(largest, size_t{1} << 20) << "bytes asked for at once";
#endif
}

TEST(PngReaderTest, RefusesAPictureLargerThanTheLimitFromItsHeader) {
    std::string error;
    // The limit itself is still allowed. The two refusals after this go over it by one pixel, in
    // the width alone and in the height alone.
    EXPECT_TRUE(
        PngReader::Decode(Written(100, 100, PNG_FORMAT_RGBA, Opaque(100, 100)), 100, error));
    EXPECT_FALSE(PngReader::Decode(Written(101, 3, PNG_FORMAT_RGBA, Opaque(101, 3)), 100, error));
    EXPECT_FALSE(PngReader::Decode(Written(3, 101, PNG_FORMAT_RGBA, Opaque(3, 101)), 100, error));
    // A header asking for 40 gigabytes of pixels, with a few bytes of data behind it.
    const Bytes bomb = WithSize(Written(1, 1, PNG_FORMAT_RGBA, Opaque(1, 1)), 100000, 100000);
    EXPECT_FALSE(PngReader::Decode(bomb, 100, error));
    // The message names the size found first and the limit second.
    EXPECT_NE(error.find("100000 x 100000 is larger than 100 x 100"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(ByRows(bomb, 100, 1, error));
    EXPECT_NE(error.find("100000 x 100000 is larger than 100 x 100"), std::string::npos) << error;
}

// Row by row, every shipped picture that rows can give reads as it reads whole; the large ones
// (backgrounds, the menus' light) all can.
TEST(PngReaderTest, ReadsShippedPicturesByRowsAsWhole) {
    int byRows = 0, large = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HUEGRID_ASSETS_DIR)) {
        if (entry.path().extension() != ".png") continue;
        std::string error;
        // A shipped picture with a side over 4096 fails the test here.
        const auto image = PngReader::Load(entry.path().string(), 4096, error);
        ASSERT_TRUE(image) << entry.path() << ": " << error;
        std::FILE* in = std::fopen(entry.path().c_str(), "rb");
        Bytes file(std::filesystem::file_size(entry.path()));
        ASSERT_EQ(std::fread(file.data(), 1, file.size(), in), file.size());
        std::fclose(in);
        const auto rows = ByRows(file, 4096, image->width, error);
        // Judged by area, not by side: 512 x 512 is just large, and so is 1024 x 256.
        const bool isLarge = image->width * image->height >= 512 * 512;
        large += isLarge;
        // Small pictures may be refused by rows and are then left out of the comparison; a large
        // one may not.
        if (!rows) {
            EXPECT_FALSE(isLarge) << entry.path() << ": " << error;
            continue;
        }
        ASSERT_EQ(*rows, image->rgba) << entry.path();
        ++byRows;
    }
    // Without these lower bounds a wrong or empty assets folder would pass, as the loop would have
    // nothing to check.
    EXPECT_GT(large, 20);
    EXPECT_GT(byRows, 400);
}

TEST(PngReaderTest, ReadsEveryShippedLevelPictureAsSdlImageDoes) {
    int levels = 0;
    for (const auto& folder : std::filesystem::directory_iterator(HUEGRID_ASSETS_DIR)) {
        if (!folder.path().filename().string().starts_with("vol")) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            // Only names made of digits count as levels: "12.png" is read, "12a.png" is passed
            // over.
            const std::string stem = file.path().stem().string();
            if (file.path().extension() != ".png" ||
                stem.find_first_not_of("0123456789") != std::string::npos)
                continue;
            std::string error;
            const auto image =
                PngReader::Load(file.path().string(), game::maxLevelPictureSide, error);
            ASSERT_TRUE(image) << file.path() << ": " << error;
            SDL_Surface* loaded = IMG_Load(file.path().c_str());
            ASSERT_NE(loaded, nullptr);
            // IMG_Load keeps a format that suits the file, so the surface is converted to bytes in
            // the order red, green, blue, alpha before comparing.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            ASSERT_EQ(image->width, rgba->w);
            ASSERT_EQ(image->height, rgba->h);
            // Compared row by row because a surface's pitch may be longer than its pixels, while
            // the reader's rows are packed.
            for (int y = 0; y < rgba->h; ++y)
                ASSERT_EQ(
                    0, std::memcmp(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                                   image->rgba.data() + y * rgba->w * 4, rgba->w * 4))
                    << file.path() << " row " << y;
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(loaded);
            ++levels;
        }
    }
    EXPECT_GE(levels, 294);
}

TEST(PngReaderTest, LoadRefusesWhatIsNoFile) {
    std::string error;
    EXPECT_FALSE(PngReader::Load("/nonexistent/1.png", 100, error));
    // Some systems let a folder be opened like a file and fail only on reading, so this takes
    // another path than the missing file above.
    EXPECT_FALSE(PngReader::Load(std::filesystem::temp_directory_path().string(), 100, error));
    EXPECT_FALSE(error.empty());
}

TEST(PngReaderTest, LoadSizeReadsTheHeaderWithTheSameRefusals) {
    // The process id keeps test programs running side by side from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("png_size_" + std::to_string(::getpid()) + ".png");
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";
    struct Case {
        const char* name;
        Bytes file;
        // Empty when the file has to be refused.
        std::optional<std::pair<int, int>> size;
    };
    const std::vector<Case> cases = {
        {"whole", Written(3, 5, PNG_FORMAT_RGBA, Opaque(3, 5)), std::pair{3, 5}},
        {"at the limit", Written(100, 1, PNG_FORMAT_GRAY, Bytes(100, 0)), std::pair{100, 1}},
        {"wider than the limit", Written(101, 3, PNG_FORMAT_RGBA, Opaque(101, 3)), std::nullopt},
        {"a header asking for gigabytes",
         WithSize(Written(1, 1, PNG_FORMAT_RGBA, Opaque(1, 1)), 100000, 100000), std::nullopt},
        {"svg", Bytes(svg.begin(), svg.end()), std::nullopt},
        {"only the signature", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Opening with "wb" empties the file, so nothing of a longer earlier case is left behind a
        // shorter one.
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(c.file.data(), 1, c.file.size(), out);
        std::fclose(out);
        std::string error;
        const auto size = PngReader::LoadSize(path.string(), 100, error);
        // Checks both directions: a good file must give a size, and a bad one must not.
        ASSERT_EQ(bool(size), bool(c.size)) << c.name << ": " << error;
        if (size) {
            EXPECT_EQ(size->width, c.size->first) << c.name;
            EXPECT_EQ(size->height, c.size->second) << c.name;
        } else {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(PngReader::LoadSize("/nonexistent/1.png", 100, error));
}

} // namespace
} // namespace engine
