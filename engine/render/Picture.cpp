#include "engine/render/Picture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

Picture::Picture(int w, int h, std::vector<uint8_t> pixels)
    : width(w), height(h), rgba(std::move(pixels)) {}

Picture::~Picture() = default;

Color Picture::GetPixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

std::vector<Color> Picture::GetPixels() const {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(x, y));
    return pixels;
}

Texture* Picture::GetTexture() const {
    if (!texture) {
        Renderer* renderer = Renderer::Current();
        if (!renderer) return nullptr;
        texture = Texture::FromRgbaBottomRowFirst(*renderer, width, height, rgba);
    }
    return texture.get();
}

} // namespace engine
