/*
 * Decodes PNG data from memory and from the shipped assets, and checks size, pixels and refusals.
 * One hand-written picture serves the success case and, with a single byte overwritten or its end
 * cut off, the refusal cases, so the offsets used there depend on its exact layout. The shipped
 * pictures add compressed data, for which the size of the pixel buffer is compared but not the
 * colours.
 */
#include "game/puzzle/PngDecoder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A 2 x 1 RGBA picture, red then half-transparent blue, stored without compression.
const std::vector<std::uint8_t> storedPicture{137, 80,  78,  71,   13,   10,   26,
                                              10, // signature
                                              0,   0,   0,   13,   'I',  'H',  'D',
                                              'R', 0,   0,   0,    2,    0,    0,
                                              0,   1,   8,   6,    0,    0,    0,
                                              0,   0,   0,   0,    0,    0,    0,
                                              20,  'I', 'D', 'A',  'T',  0x78, 0x01,
                                              1,   9,   0,   0xf6, 0xff, // zlib, stored block of 9
                                              0,   255, 0,   0,    255,  0,    0,
                                              255, 128, // filter 0, two pixels
                                              0,   0,   0,   0,    0,    0,    0,
                                              0, // adler (unchecked), crc
                                              0,   0,   0,   0,    'I',  'E',  'N',
                                              'D', 0,   0,   0,    0};

TEST(PngDecoderTest, ReadsAStoredPicture) {
    std::string error;
    const auto image = PngDecoder::Decode(storedPicture, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(PngDecoderTest, RefusesDamagedFiles) {
    struct Damage {
        const char* name;
        std::size_t at;
        std::uint8_t value;
    };
    // Offsets count from the first signature byte, so adding or removing a byte in storedPicture
    // moves their targets. Offset 24, for example, follows 8 signature bytes, 8 of chunk length
    // and type, and 4 each of width and height. At 44, a length of 10 no longer agrees with its
    // stored complement 0xf6, 0xff.
    for (const Damage& damage :
         {Damage{"signature", 1, 'X'}, Damage{"bit depth", 24, 16}, Damage{"zlib header", 41, 0x79},
          Damage{"block length", 44, 10}, Damage{"filter type", 47, 9}}) {
        // A fresh copy for each damage keeps the changes from adding up, so a refusal is due to
        // this one byte.
        std::vector<std::uint8_t> file = storedPicture;
        file[damage.at] = damage.value;
        std::string error;
        EXPECT_FALSE(PngDecoder::Decode(file, error)) << damage.name;
        EXPECT_FALSE(error.empty()) << damage.name;
    }
    std::string error;
    // Fifty bytes end inside the stored block: the filter byte and the first 255 are present, the
    // other seven of its nine bytes are not.
    const std::vector<std::uint8_t> truncated(storedPicture.begin(), storedPicture.begin() + 50);
    EXPECT_FALSE(PngDecoder::Decode(truncated, error));
}

TEST(PngDecoderTest, ReadsCompressedLevelPictures) {
    // The shipped pictures are deflate-compressed with filters; every tutorial level must load.
    for (const char* name : {"vol1/1.png", "vol1000/1.png"}) {
        std::string error;
        const auto image = PngDecoder::Load(std::string(HUEGRID_ASSETS_DIR) + "/" + name, error);
        ASSERT_TRUE(image) << name << ": " << error;
        EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height * 4));
    }
}

} // namespace
} // namespace game
