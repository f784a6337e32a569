#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Renderer;

// A picture on the renderer's side.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::unique_ptr<Texture> FromRgbaBottomRowFirst(Renderer& renderer, int width,
                                                           int height,
                                                           const std::vector<uint8_t>& rgba);
    static std::unique_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface* surface);
    // The part (u0, v0)-(u1, v1) of a bottom-row-first RGBA picture, smoothly scaled to w x h.
    static std::unique_ptr<Texture> ScaledRegion(Renderer& renderer, int width, int height,
                                                 const std::vector<uint8_t>& rgba, float u0,
                                                 float v0, float u1, float v1, int w, int h);

    SDL_Texture* Handle() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Every pixel fully opaque: drawn without blending when its tint is opaque too.
    bool Opaque() const { return opaque; }
    // Changes whenever the pixels may have changed (a new texture, a redrawn target).
    uint64_t Stamp() const { return stamp; }
    void MarkChanged();

private:
    SDL_Texture* texture;
    int width;
    int height;
    bool opaque = false;
    uint64_t stamp = 0;
};

} // namespace engine
