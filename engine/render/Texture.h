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
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::unique_ptr<Texture> FromRgbaBottomRowFirst(Renderer& renderer, int width, int height,
                                                           const std::vector<uint8_t>& rgba);
    static std::unique_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface* surface);

    SDL_Texture* Handle() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    SDL_Texture* texture;
    int width;
    int height;
};

} // namespace engine
