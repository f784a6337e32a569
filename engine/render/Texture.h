#pragma once

#include <cstdint>
#include <functional>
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
    // Gives a picture's RGBA rows to `row`, top row first; false when it cannot give them all.
    using RowSink = std::function<void(int y, const uint8_t* rgba)>;
    using RowSource = std::function<bool(const RowSink& row)>;
    // A width x height RGBA picture as its rows come from `rows`, never held whole beside it;
    // null when they do not all come.
    static std::unique_ptr<Texture> FromRows(Renderer& renderer, int width, int height,
                                             const RowSource& rows);
    // The part (u0, v0)-(u1, v1) of a width x height RGBA picture, smoothly scaled to w x h as
    // its rows come from `rows`; null when they do not all come.
    static std::unique_ptr<Texture> ScaledRegion(Renderer& renderer, int width, int height,
                                                 const RowSource& rows, float u0, float v0,
                                                 float u1, float v1, int w, int h);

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
