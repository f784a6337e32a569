#include "engine/render/Picture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint8_t> Pattern(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 7);
    return pixels;
}

// A large picture that can be read again lets go of its pixels once they are drawn from
// elsewhere and reads them again, the same, when asked; others keep theirs.
TEST(Picture, LetsGoOfLargePixelsOnlyWhenItCanReadThemAgain) {
    struct Case {
        const char* what;
        int w, h;
        bool rereadable;
        int expectedReads;
    };
    const Case cases[] = {{"large, re-readable", 600, 600, true, 1},
                          {"small, re-readable", 64, 64, true, 0},
                          {"large, nothing to read from", 600, 600, false, 0}};
    for (const Case& c : cases) {
        Picture picture(c.w, c.h, Pattern(c.w, c.h));
        int reads = 0;
        if (c.rereadable)
            picture.SetReader([&] {
                ++reads;
                return Pattern(c.w, c.h);
            });
        picture.DoneWithPixels();
        EXPECT_EQ(picture.Rgba(), Pattern(c.w, c.h)) << c.what;
        EXPECT_EQ(picture.GetPixel(c.w - 1, c.h - 1), picture.GetPixels().back()) << c.what;
        EXPECT_EQ(reads, c.expectedReads) << c.what;
    }
}

// Made with its size only, as a PNG asset is, a picture reads its pixels when first asked,
// and only then.
TEST(Picture, WithoutItsPixelsReadsThemOnFirstUse) {
    for (const int side : {64, 600}) {
        Picture picture(side, side, {});
        int reads = 0;
        picture.SetReader([&] {
            ++reads;
            return Pattern(side, side);
        });
        EXPECT_EQ(picture.Width(), side);
        EXPECT_EQ(reads, 0) << side;
        EXPECT_EQ(picture.Rgba(), Pattern(side, side)) << side;
        EXPECT_EQ(picture.GetPixel(1, 0), picture.GetPixels()[1]) << side;
        EXPECT_EQ(reads, 1) << side;
    }
}

TEST(Picture, PixelsThatCannotBeReadAgainAreTransparentNotMissing) {
    Picture picture(600, 600, Pattern(600, 600));
    picture.SetReader([] { return std::vector<uint8_t>{}; }); // the file went away
    picture.DoneWithPixels();
    ASSERT_EQ(picture.Rgba().size(), 600u * 600u * 4u);
    EXPECT_EQ(picture.GetPixel(599, 599), (Color{0, 0, 0, 0}));
}

// A scaled copy of a picture not held is made from its rows as they are read, without reading
// it whole; when the rows cannot be read, from the whole picture. Either way the copy is the same.
TEST(Picture, AScaledCopyReadsRowsNotTheWholePicture) {
    Renderer renderer(nullptr, 64, 64);
    ASSERT_TRUE(renderer.Ok());
    constexpr int kSide = 600;
    const std::vector<uint8_t> pixels = Pattern(kSide, kSide); // bottom row first
    const PictureRegion region{0.1f, 0.2f, 0.9f, 0.7f, 100, 50};
    std::vector<uint32_t> first;
    for (const bool rowsReadable : {true, false}) {
        Picture picture(kSide, kSide, {});
        int wholeReads = 0, rowReads = 0;
        picture.SetReader([&] {
            ++wholeReads;
            return pixels;
        });
        picture.SetRowReader([&](const std::function<void(int, const uint8_t*)>& row) {
            ++rowReads;
            if (!rowsReadable) return false;
            for (int y = 0; y < kSide; ++y)
                row(y, &pixels[static_cast<size_t>((kSide - 1 - y) * kSide * 4)]);
            return true;
        });
        const auto copy = picture.ScaledCopy(renderer, region);
        ASSERT_TRUE(copy) << rowsReadable;
        EXPECT_EQ(rowReads, 1) << rowsReadable;
        EXPECT_EQ(wholeReads, rowsReadable ? 0 : 1) << rowsReadable;
        std::vector<uint32_t> texels(100 * 50);
        void* locked = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(copy->Handle(), nullptr, &locked, &pitch), 0);
        for (int y = 0; y < 50; ++y)
            std::memcpy(&texels[static_cast<size_t>(y * 100)],
                        static_cast<uint8_t*>(locked) + y * pitch, 400);
        SDL_UnlockTexture(copy->Handle());
        if (first.empty())
            first = texels;
        else
            EXPECT_EQ(texels, first);
    }
}

// A picture not held goes into its texture row by row as it is read, not read whole; rows that
// cannot all be read (or that stop short) leave it to the whole read. The texture is the same.
TEST(Picture, ItsTextureIsFilledFromRowsNotTheWholePicture) {
    Renderer renderer(nullptr, 64, 64);
    ASSERT_TRUE(renderer.Ok());
    constexpr int kW = 300, kH = 200;
    const std::vector<uint8_t> pixels = Pattern(kW, kH); // bottom row first
    struct Case {
        const char* what;
        int rowsGiven;
        bool rowsRead;
    };
    const Case cases[] = {{"rows read", kH, true},
                          {"rows not readable", 0, false},
                          {"rows stopping short", kH / 2, true}};
    std::vector<uint8_t> first;
    for (const Case& c : cases) {
        Picture picture(kW, kH, {});
        int wholeReads = 0;
        picture.SetReader([&] {
            ++wholeReads;
            return pixels;
        });
        picture.SetRowReader([&](const std::function<void(int, const uint8_t*)>& row) {
            for (int y = 0; y < c.rowsGiven; ++y)
                row(y, &pixels[static_cast<size_t>((kH - 1 - y) * kW * 4)]);
            return c.rowsRead;
        });
        const Texture* texture = picture.GetTexture();
        ASSERT_TRUE(texture) << c.what;
        EXPECT_EQ(wholeReads, c.rowsGiven == kH && c.rowsRead ? 0 : 1) << c.what;
        std::vector<uint8_t> texels(static_cast<size_t>(kW) * kH * 4);
        void* locked = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(texture->Handle(), nullptr, &locked, &pitch), 0);
        for (int y = 0; y < kH; ++y)
            std::memcpy(&texels[static_cast<size_t>(y * kW * 4)],
                        static_cast<uint8_t*>(locked) + y * pitch, kW * 4);
        SDL_UnlockTexture(texture->Handle());
        EXPECT_FALSE(texture->Opaque()) << c.what;
        if (first.empty())
            first = texels;
        else
            EXPECT_EQ(texels, first) << c.what;
    }
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + kW * 4),
              std::vector<uint8_t>(pixels.end() - kW * 4, pixels.end()))
        << "the top row first";
}

} // namespace
} // namespace engine
