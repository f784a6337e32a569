#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Texture::Texture(SDL_Texture* t, int w, int h) : texture(t), width(w), height(h) {}

Texture::~Texture() {
    if (texture && Renderer::Current()) SDL_DestroyTexture(texture);
}

std::unique_ptr<Texture> Texture::FromRgbaBottomRowFirst(Renderer& renderer, int w, int h,
                                                         const std::vector<uint8_t>& rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer.Handle(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    // Textures run top row first.
    std::vector<uint8_t> flipped(rgba.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rgba.begin() + static_cast<long>(y * row), row,
                    flipped.begin() + static_cast<long>((h - 1 - y) * row));
    SDL_UpdateTexture(t, nullptr, flipped.data(), static_cast<int>(row));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, w, h);
}

std::unique_ptr<Texture> Texture::FromSurface(Renderer& renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.Handle(), surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, surface->w, surface->h);
}

} // namespace engine
