#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"
#include "engine/render/RowScaler.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Shared, so that two textures never carry the same stamp; the first is 1.
uint64_t lastStamp = 0;
} // namespace

Texture::Texture(SDL_Texture* t, int w, int h, bool isOpaque)
    : texture(t), width(w), height(h), opaque(isOpaque), stamp(++lastStamp) {}

void Texture::MarkChanged() {
    stamp = ++lastStamp;
}

namespace {
// Drawn by the CPU, a picture's pixels stay readable for turning it (the software renderer keeps
// them once either way); a GPU keeps them on its side.
int ReadableAccess(const Renderer& renderer) {
    return renderer.DrawsOnCpu() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

bool AllOpaque(const uint8_t* rgba, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba[y * pitch + x * 4 + 3] != 255) return false;
    return true;
}
} // namespace

Texture::~Texture() {
    // Destroying an SDL renderer frees its textures too, so with no current renderer the handle
    // may already be dead and is left alone.
    if (texture && Renderer::Current()) SDL_DestroyTexture(texture);
}

std::unique_ptr<Texture> Texture::FromRgbaBottomRowFirst(Renderer& renderer, int w, int h,
                                                         const std::vector<uint8_t>& rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer.Handle(), SDL_PIXELFORMAT_RGBA32,
                                       ReadableAccess(renderer), w, h);
    if (!t) return nullptr;
    // Textures run top row first: a band at a time is turned over, so that a large picture
    // is never held a second time whole.
    constexpr int kBand = 64;
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> band(row * static_cast<size_t>(std::min(h, kBand)));
    for (int top = 0; top < h; top += kBand) {
        const int rows = std::min(kBand, h - top);
        // With h = 100 the second band has top = 64 and 36 rows: its y = 0 takes source row 35 and
        // its y = 35 takes source row 0.
        for (int y = 0; y < rows; ++y)
            std::copy_n(rgba.begin() + static_cast<long>((h - 1 - top - y) * row), row,
                        band.begin() + static_cast<long>(y * row));
        const SDL_Rect part{0, top, w, rows};
        SDL_UpdateTexture(t, &part, band.data(), static_cast<int>(row));
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, w, h, AllOpaque(rgba.data(), w, h, static_cast<int>(row)));
}

std::unique_ptr<Texture> Texture::FromRows(Renderer& renderer, int w, int h,
                                           const RowSource& rows) {
    SDL_Texture* t = SDL_CreateTexture(renderer.Handle(), SDL_PIXELFORMAT_RGBA32,
                                       ReadableAccess(renderer), w, h);
    if (!t) return nullptr;
    bool opaque = true;
    int received = 0;
    const bool read = rows([&](int y, const uint8_t* rgba) {
        if (y < 0 || y >= h) return;
        const SDL_Rect row{0, y, w, 1};
        SDL_UpdateTexture(t, &row, rgba, w * 4);
        opaque = opaque && AllOpaque(rgba, w, 1, w * 4);
        ++received;
    });
    if (!read || received != h) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, w, h, opaque);
}

std::unique_ptr<Texture> Texture::ScaledRegion(Renderer& renderer, int width, int height,
                                               const RowSource& rows, float u0, float v0, float u1,
                                               float v1, int w, int h) {
    // The size comes first because the corner is clamped against it: with width 100 and u0 = u1 =
    // 1, one column is left and it starts at 99.
    const int srcW = std::clamp(static_cast<int>((u1 - u0) * width), 1, width);
    const int srcH = std::clamp(static_cast<int>((v1 - v0) * height), 1, height);
    const PixelRect src{std::clamp(static_cast<int>(u0 * width), 0, width - srcW),
                        std::clamp(static_cast<int>(v0 * height), 0, height - srcH), srcW, srcH};
    // Scaled straight into the texture's own pixels as the rows come.
    SDL_Texture* t = SDL_CreateTexture(renderer.Handle(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    RowScaler scaler(src, w, h, static_cast<uint8_t*>(pixels), pitch);
    const bool scaled = rows([&](int y, const uint8_t* rgba) { scaler.Add(y, rgba); });
    const bool opaque = scaled && scaler.Opaque();
    SDL_UnlockTexture(t);
    // Rows that never came leave part of the locked pixels unwritten, with undefined contents, so
    // the texture is dropped.
    if (!scaled) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, w, h, opaque);
}

std::unique_ptr<Texture> Texture::FromSurface(Renderer& renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.Handle(), surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // AllOpaque looks for alpha in the fourth byte, where this layout has it; a surface in another
    // format is taken as not opaque.
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
                        AllOpaque(static_cast<const uint8_t*>(surface->pixels), surface->w,
                                  surface->h, surface->pitch);
    return std::make_unique<Texture>(t, surface->w, surface->h, opaque);
}

} // namespace engine
