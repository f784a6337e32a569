/*
 * Checks the blending of a turned picture into an SDL surface, first directly and then through the
 * renderer. Pattern supplies a picture in which turns and flips are visible, Target a surface of
 * known colour, and TurnedSquare the four corners to draw to. The direct tests work out where
 * single pixels must land and what they blend to. The last one draws the same scene with SDL's own
 * rotation and compares the two images statistically, since edges may be smoothed differently.
 */
#include "engine/render/TurnedBlend.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

constexpr int kSide = 32;

// Four quadrants of different colours over a gradient, so that a turn or a flip shows; RGBA,
// top row first.
std::vector<uint8_t> Pattern(uint8_t alpha = 255) {
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * kSide + x) * 4)];
            p[0] = x < kSide / 2 ? 240 : 20;
            p[1] = y < kSide / 2 ? 200 : 40;
            // The largest value is 31 * 8 = 248, so the gradient fits a byte without wrapping.
            p[2] = static_cast<uint8_t>(x * 8);
            p[3] = alpha;
        }
    return rgba;
}

// Gives an opaque surface filled with (10, 30, 50), so a red of 10 marks a pixel nothing was drawn
// on. The caller frees it.
SDL_Surface* Target(int w, int h, uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 30, 50, 255));
    return s;
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and a pixel takes four, so this index holds for 32 bit formats alone.
    // SDL_GetRGBA then undoes the format's channel order.
    const uint32_t v = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Corners of a square of side `side` around `centre`, turned by `degrees` (y down), from its
// lower left counter-clockwise as the renderer passes them.
void TurnedSquare(Vector2 centre, float side, float degrees, Vector2 p[4]) {
    // With y pointing down, a positive angle turns clockwise on the screen.
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const Vector2 local[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        const float x = local[i].x * side / 2, y = local[i].y * side / 2;
        p[i] = {centre.x + c * x - s * y, centre.y + s * x + c * y};
    }
}

TEST(TurnedBlend, AQuarterTurnMovesEveryPixelExactlyInBothPixelOrders) {
    const std::vector<uint8_t> rgba = Pattern();
    const RgbaPixels picture{rgba.data(), kSide, kSide, kSide * 4};
    const uint8_t white[4] = {255, 255, 255, 255};
    // The two formats keep their channels in different places, and the second has no alpha.
    for (uint32_t format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_XRGB8888}) {
        SDL_Surface* target = Target(48, 40, format);
        Vector2 p[4];
        // A side of 32 around (24, 20) covers columns 8 to 39 and rows 4 to 35, whole pixels that
        // need no blending between neighbours.
        TurnedSquare({24, 20}, kSide, 90, p);
        BlendTurned(target, {0, 0, 48, 40}, picture, p, 0, 0, 1, 1, white);
        // Turned a quarter clockwise on the screen: the picture's top row is the right column.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const uint8_t* want = &rgba[static_cast<size_t>((y * kSide + x) * 4)];
                // Picture pixel (x, y) lands at column 39 - y and row 4 + x, so the top left one
                // is found at (39, 4).
                const SDL_Color got = PixelAt(target, 8 + kSide - 1 - y, 4 + x);
                ASSERT_EQ(got.r, want[0]) << x << "," << y;
                ASSERT_EQ(got.g, want[1]) << x << "," << y;
                ASSERT_EQ(got.b, want[2]) << x << "," << y;
            }
        // Column 7 and row 3 lie just outside the square and must keep the background.
        EXPECT_EQ(PixelAt(target, 7, 20).r, 10) << "left of the picture";
        EXPECT_EQ(PixelAt(target, 24, 3).r, 10) << "above it";
        SDL_FreeSurface(target);
    }
}

TEST(TurnedBlend, BlendsByTheTintAndStaysWithinTheLimit) {
    const std::vector<uint8_t> rgba = Pattern(128);
    const RgbaPixels picture{rgba.data(), kSide, kSide, kSide * 4};
    SDL_Surface* target = Target(64, 64, SDL_PIXELFORMAT_RGBA32);
    Vector2 p[4];
    TurnedSquare({32, 32}, 40, 30, p);
    const uint8_t tint[4] = {255, 128, 255, 255};
    // The turned square reaches to about column 59, so the limit at column 40 really cuts it.
    BlendTurned(target, {0, 0, 40, 64}, picture, p, 0, 0, 1, 1, tint);
    // The centre is where four quadrants meet; a point well inside the top-left quadrant is
    // turned 30 degrees about the centre.
    const float r = 30 * 3.14159265f / 180;
    // The point is 8 pixels left of and above the centre before the turn. Turned by 30 degrees, it
    // comes to about (29.07, 21.07), so pixel (29, 21) is read, inside the limit.
    const int x = static_cast<int>(32 + std::cos(r) * -8 - std::sin(r) * -8);
    const int y = static_cast<int>(32 + std::sin(r) * -8 + std::cos(r) * -8);
    const SDL_Color c = PixelAt(target, x, y);
    // Half of the picture's (240, 200 halved by the tint) over (10, 30).
    EXPECT_NEAR(c.r, (240 + 10) / 2, 2);
    // The tint brings green from 200 to about 100, and an alpha of 128 mixes that half and half
    // with 30, giving 65. The tolerance takes up the rounding, as 128 is not exactly half of 255.
    EXPECT_NEAR(c.g, (100 + 30) / 2, 2);
    EXPECT_EQ(c.a, 255);
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 40; xx < 64; ++xx)
            ASSERT_EQ(PixelAt(target, xx, yy).r, 10) << "outside the limit at " << xx << "," << yy;
    SDL_FreeSurface(target);
}

// The renderer turns pictures itself when the CPU draws; what it draws is what SDL's own turning
// draws, up to smoothing at the edges.
TEST(TurnedBlend, TheRendererTurnsAPictureAsSdlDoes) {
    constexpr int kW = 96, kH = 80;
    Renderer renderer(nullptr, kW, kH);
    // The comparison has a point just when the CPU draws, so this is required before going on.
    ASSERT_TRUE(renderer.Ok() && renderer.DrawsOnCpu());
    std::vector<uint8_t> bottomFirst(kSide * kSide * 4);
    const std::vector<uint8_t> rgba = Pattern(200);
    // The texture is made from rows starting at the bottom, while Pattern starts at the top, so
    // the rows are copied in reverse.
    for (int y = 0; y < kSide; ++y)
        std::copy_n(&rgba[static_cast<size_t>((kSide - 1 - y) * kSide * 4)], kSide * 4,
                    &bottomFirst[static_cast<size_t>(y * kSide * 4)]);
    auto texture = Texture::FromRgbaBottomRowFirst(renderer, kSide, kSide, bottomFirst);
    ASSERT_TRUE(texture);
    Vector2 pixels[4], units[4];
    TurnedSquare({48, 40}, 60, 25, pixels);
    // The corners are worked out in pixels to match SDL's, but DrawQuad takes units.
    for (int i = 0; i < 4; ++i)
        units[i] = renderer.PixelsToUnits(pixels[i]);
    renderer.Clear({0.1f, 0.2f, 0.3f, 1});
    renderer.DrawQuad(texture.get(), units, 0, 0, 1, 1, {1, 0.8f, 1, 0.9f});
    std::vector<uint32_t> ours(kW * kH);
    SDL_RenderReadPixels(renderer.Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, ours.data(), kW * 4);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    // The renderer's colours as bytes: 0.1, 0.2 and 0.3 become 26, 51 and 77. Likewise the tint's
    // 0.8 becomes 204 and its alpha of 0.9 becomes 230 below.
    SDL_SetRenderDrawColor(sdl, 26, 51, 77, 255);
    SDL_RenderClear(sdl);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(sdl, source);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdlTexture, 255, 204, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 230);
    // A side of 60 around (48, 40) starts at (18, 10). With no centre given, SDL turns the
    // rectangle about its middle, clockwise, as TurnedSquare does.
    const SDL_FRect dst{18, 10, 60, 60};
    SDL_RenderCopyExF(sdl, sdlTexture, nullptr, &dst, 25, nullptr, SDL_FLIP_NONE);
    std::vector<uint32_t> theirs(kW * kH);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, theirs.data(), kW * 4);
    // The texture goes before the renderer it belongs to, and the target last, because the
    // software renderer draws into it.
    SDL_DestroyTexture(sdlTexture);
    SDL_FreeSurface(source);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);

    long total = 0;
    int far = 0;
    // Compares the three low bytes of each pixel and leaves the top one out.
    for (size_t i = 0; i < ours.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = std::abs(static_cast<int>((ours[i] >> shift) & 255) -
                                   static_cast<int>((theirs[i] >> shift) & 255));
            total += d;
            if (d > 40) ++far;
        }
    EXPECT_LT(static_cast<double>(total) / (ours.size() * 3), 2.0) << "mean difference";
    // Up to a fiftieth of the channels may be more than 40 apart, which leaves room for the edges:
    // of 96 * 80 * 3 = 23040 channels, fewer than 460.
    EXPECT_LT(far, static_cast<int>(ours.size() * 3 / 50)) << "channels far apart";
}

} // namespace
} // namespace engine
