#include "engine/assets/PictureFile.h"

#include "engine/assets/JpegReader.h"
#include "engine/assets/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 32 x 16 pixels: the left half red, the right half blue, top row first.
Bytes RedLeftBlueRight() {
    Bytes rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            for (const std::uint8_t channel :
                 x < 16 ? Bytes{220, 20, 20, 255} : Bytes{20, 20, 220, 255})
                rgba.push_back(channel);
    return rgba;
}

Bytes Jpeg(int width, int height, Bytes rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    Bytes file(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    EXPECT_EQ(IMG_SaveJPG_RW(surface, out, 0, 95), 0) << IMG_GetError();
    file.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return file;
}

// The JPEG with an EXIF segment that gives this orientation, as a phone's camera writes it.
Bytes WithOrientation(Bytes jpeg, std::uint8_t orientation, bool bigEndian) {
    Bytes tiff = bigEndian ? Bytes{'M', 'M', 0, 42, 0, 0, 0,           8, 0, 1, 0x01, 0x12, 0,
                                   3,   0,   0, 0,  1, 0, orientation, 0, 0, 0, 0,    0,    0}
                           : Bytes{'I', 'I', 42, 0, 8, 0,           0, 0, 1, 0, 0x12, 0x01, 3,
                                   0,   1,   0,  0, 0, orientation, 0, 0, 0, 0, 0,    0,    0};
    Bytes segment{0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    const std::size_t length = segment.size() - 2;
    segment[2] = static_cast<std::uint8_t>(length >> 8);
    segment[3] = static_cast<std::uint8_t>(length);
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

bool IsRed(const PngReader::Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
    return p[0] > 150 && p[2] < 80;
}

TEST(JpegReader, TurnsAPhotographUprightAsItsExifOrientationSays) {
    struct Case {
        std::uint8_t orientation;
        int width, height;
        // Where the red half ends up: a point in it and a point out of it.
        int redX, redY, blueX, blueY;
    };
    const Bytes plain = Jpeg(32, 16, RedLeftBlueRight());
    for (const bool bigEndian : {false, true})
        for (const Case& c : {Case{1, 32, 16, 4, 8, 28, 8}, Case{3, 32, 16, 28, 8, 4, 8},
                              Case{6, 16, 32, 8, 4, 8, 28}, Case{8, 16, 32, 8, 28, 8, 4},
                              Case{2, 32, 16, 28, 8, 4, 8}}) {
            std::string error;
            const auto image =
                JpegReader::Decode(WithOrientation(plain, c.orientation, bigEndian), 4096, error);
            ASSERT_TRUE(image) << error;
            EXPECT_EQ(image->width, c.width) << int(c.orientation);
            EXPECT_EQ(image->height, c.height) << int(c.orientation);
            EXPECT_TRUE(IsRed(*image, c.redX, c.redY)) << int(c.orientation);
            EXPECT_FALSE(IsRed(*image, c.blueX, c.blueY)) << int(c.orientation);
        }
}

TEST(JpegReader, RefusesAPictureLargerThanTheLimitFromItsHeader) {
    Bytes file = Jpeg(32, 16, RedLeftBlueRight());
    std::string error;
    EXPECT_FALSE(JpegReader::Decode(file, 31, error));
    EXPECT_NE(error.find("32 x 16 is larger than 31 x 31"), std::string::npos) << error;
    // A header that claims more than the data holds is refused before anything is decoded.
    for (std::size_t i = 2; i + 8 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = 0xFF; // height 65296
            break;
        }
    EXPECT_FALSE(JpegReader::Decode(file, 4096, error));
    EXPECT_NE(error.find("larger than 4096"), std::string::npos) << error;
}

TEST(PictureFile, ReadsByWhatTheBytesAreNotByTheName) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("picturefile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };
    const Bytes rgba = RedLeftBlueRight();
    const auto png = PngWriter::Encode(32, 16, rgba);
    ASSERT_TRUE(png);
    std::string error;
    const auto asPng = PictureFile::Load(write("really-a-png.jpg", *png), 4096, error);
    ASSERT_TRUE(asPng) << error;
    EXPECT_EQ(asPng->rgba, rgba) << "what the writer wrote, the reader reads";
    const auto asJpeg = PictureFile::Load(write("photo", Jpeg(32, 16, rgba)), 4096, error);
    ASSERT_TRUE(asJpeg) << error;
    EXPECT_EQ(asJpeg->width, 32);

    for (const Bytes& bytes : {Bytes{'h', 'e', 'l', 'l', 'o'}, Bytes{}, Bytes{0xFF, 0xD8, 0xFF}}) {
        error.clear();
        EXPECT_FALSE(PictureFile::Load(write("not-a-picture.png", bytes), 4096, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(PictureFile::Load((folder / "missing.png").string(), 4096, error));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine
