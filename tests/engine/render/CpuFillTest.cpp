#include "engine/render/CpuFill.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace engine {
namespace {

// The plain loops give SDL's software renderer's pixels, in the headless surface's pixel order
// and in a window's (no alpha).
class CpuFillTest : public ::testing::TestWithParam<Uint32> {
protected:
    static constexpr int kW = 37, kH = 23;

    void SetUp() override {
        std::mt19937 random(7);
        for (auto* s : {&ours, &sdls}) {
            *s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, GetParam());
            ASSERT_NE(*s, nullptr);
        }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Uint32 p = random();
                static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] = p;
                static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x] = p;
            }
        renderer = SDL_CreateSoftwareRenderer(sdls);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    void ExpectSame(const char* what) {
        SDL_RenderFlush(renderer);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Uint32 a = static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x];
                const Uint32 b = static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x];
                const Uint32 mask = ours->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
                ASSERT_EQ(a & mask, b & mask) << what << " at " << x << ", " << y;
            }
    }

    SDL_Surface* ours = nullptr;
    SDL_Surface* sdls = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_P(CpuFillTest, ATintedCopyIsSdls) {
    constexpr int kSide = 20;
    std::mt19937 random(3);
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(random());
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const uint8_t tints[][3] = {{255, 255, 255}, {128, 128, 128}, {3, 200, 77}, {0, 0, 0}};
    const PixelRect clip{2, 1, 30, 18};
    for (const auto& tint : tints) {
        SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
        const SDL_Rect limit{clip.x, clip.y, clip.w, clip.h}, to{-3, 4, kSide, kSide};
        SDL_RenderSetClipRect(renderer, &limit);
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        CopyTinted(ours, clip, {rgba.data(), kSide, kSide, kSide * 4}, -3, 4, tint);
        ExpectSame("copy");
    }
    SDL_DestroyTexture(texture);
}

TEST_P(CpuFillTest, ABlendedFillIsSdls) {
    const uint8_t colours[][4] = {
        {0, 0, 0, 128}, {255, 255, 255, 1}, {10, 200, 90, 254}, {0, 0, 0, 37}};
    for (const auto& c : colours) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c[0], c[1], c[2], c[3]);
        const SDL_Rect rect{3, -2, 30, 20};
        SDL_RenderFillRect(renderer, &rect);
        FillBlended(ours, {3, -2, 30, 20}, c);
        ExpectSame("fill");
    }
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, CpuFillTest,
                         ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888),
                         [](const auto& info) {
                             return info.param == SDL_PIXELFORMAT_RGBA32 ? "Rgba" : "Xrgb";
                         });

} // namespace
} // namespace engine
