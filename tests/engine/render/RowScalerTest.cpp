/*
 * Checks a scaler that takes a picture row by row and writes a scaled region of it into a buffer
 * owned by the caller. Scaled feeds it the rows from the top down, including those outside the
 * region, and the output is complete after the last one. The tests compare an unscaled region byte
 * for byte, ask whether the output is opaque, and hold scaled output against SDL's own stretch.
 */
#include "engine/render/RowScaler.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// A picture with detail in both directions, RGBA, top row first.
std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The channels differ on purpose: red runs across, green runs down, blue is a checker
            // of 4 pixel squares and alpha falls from left to right. A swapped axis or channel
            // would show. Both sides have to be at least 2, because the gradients divide by the
            // side less one.
            uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
            p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
            p[2] = static_cast<uint8_t>((x / 4 + y / 4) % 2 ? 200 : 40);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return rgba;
}

std::vector<uint8_t> Scaled(const std::vector<uint8_t>& rgba, int width, const PixelRect& region,
                            int w, int h) {
    // The buffer starts filled with 7 instead of 0, so that bytes the scaler failed to write do
    // not pass for black or clear.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 7);
    RowScaler scaler(region, w, h, out.data(), w * 4);
    const int height = static_cast<int>(rgba.size() / 4 / static_cast<size_t>(width));
    for (int y = 0; y < height; ++y)
        scaler.Add(y, &rgba[static_cast<size_t>(y * width * 4)]);
    return out;
}

TEST(RowScaler, AtItsOwnSizeARegionIsCopiedExactly) {
    const std::vector<uint8_t> picture = Picture(40, 30);
    const std::vector<uint8_t> out = Scaled(picture, 40, {5, 7, 20, 10}, 20, 10);
    // The region starts at (5, 7), so output pixel (0, 0) is the picture's pixel (5, 7).
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(out[static_cast<size_t>((y * 20 + x) * 4 + c)],
                          picture[static_cast<size_t>(((y + 7) * 40 + x + 5) * 4 + c)])
                    << x << "," << y;
}

TEST(RowScaler, TellsWhetherWhatItWroteIsOpaque) {
    std::vector<uint8_t> picture(16 * 16 * 4, 255);
    for (const bool clearPixel : {false, true}) {
        // A single clear pixel at column 9 of row 5 has to be noticed although the picture shrinks
        // from 16 to 12.
        if (clearPixel) picture[(5 * 16 + 9) * 4 + 3] = 0;
        std::vector<uint8_t> out(12 * 12 * 4);
        RowScaler scaler({0, 0, 16, 16}, 12, 12, out.data(), 12 * 4);
        for (int y = 0; y < 16; ++y)
            scaler.Add(y, &picture[static_cast<size_t>(y * 16 * 4)]);
        EXPECT_EQ(scaler.Opaque(), !clearPixel);
    }
}

// Larger and smaller, what comes out is what SDL's smooth stretch makes of the same region.
TEST(RowScaler, ScalesAsSdlStretchesSmoothly) {
    const int width = 64, height = 48;
    const std::vector<uint8_t> picture = Picture(width, height);
    struct Case {
        PixelRect region;
        int w, h;
    };
    // One case shrinks, one enlarges, and the last keeps the width and stretches the height alone.
    for (const Case& c : {Case{{0, 0, 64, 48}, 54, 41}, Case{{8, 4, 40, 30}, 90, 70},
                          Case{{0, 10, 64, 20}, 64, 33}}) {
        const std::vector<uint8_t> ours = Scaled(picture, width, c.region, c.w, c.h);
        // SDL gets the region as a picture of its own, so both scalers treat the region's edges as
        // the end of the picture.
        std::vector<uint8_t> region(static_cast<size_t>(c.region.w) * c.region.h * 4);
        for (int y = 0; y < c.region.h; ++y)
            std::copy_n(&picture[static_cast<size_t>(((c.region.y + y) * width + c.region.x) * 4)],
                        c.region.w * 4, &region[static_cast<size_t>(y * c.region.w * 4)]);
        std::vector<uint8_t> theirs(ours.size());
        // Both surfaces use the vectors' memory directly. The vectors have to outlive them, and
        // freeing the surfaces leaves the scaled bytes in place.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
            region.data(), c.region.w, c.region.h, 32, c.region.w * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), c.w, c.h, 32, c.w * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        long total = 0;
        int far = 0;
        // Rounding may differ, so the match is judged twice: by the mean difference, and by how
        // many bytes are more than 12 apart. For 54 by 41 that is 8856 bytes, of which fewer than
        // 88 may be.
        for (size_t i = 0; i < ours.size(); ++i) {
            const int d = std::abs(ours[i] - theirs[i]);
            total += d;
            far += d > 12;
        }
        EXPECT_LT(static_cast<double>(total) / static_cast<double>(ours.size()), 1.5)
            << c.w << "x" << c.h;
        EXPECT_LT(far, static_cast<int>(ours.size() / 100)) << c.w << "x" << c.h;
    }
}

} // namespace
} // namespace engine
