#include "engine/render/Picture.h"

#include "engine/core/Log.h"
#include "engine/render/HalvedPixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Picture::Picture(int w, int h, std::vector<uint8_t> pixels)
    : width(w), height(h), rgba(std::move(pixels)) {}

Picture::~Picture() = default;

bool Picture::Arrived() const {
    if (!arrival) return true;
    if (!arrival()) return false;
    // Cleared so that the question is not asked again once the answer was yes.
    arrival = nullptr;
    std::vector<uint8_t>().swap(rgba); // what stood in for it while on its way
    return true;
}

const std::vector<uint8_t>& Picture::Rgba() const {
    const size_t size = static_cast<size_t>(width) * height * 4;
    if (!Arrived()) {
        if (rgba.size() != size) rgba.assign(size, 0);
        return rgba;
    }
    // The size tells whether the pixels are held. The reference returned is to the picture's own
    // buffer, which DoneWithPixels may empty, so it should not be kept across a call that makes a
    // texture.
    if (rgba.size() != size) {
        rgba = reread ? reread() : std::vector<uint8_t>{};
        if (rgba.size() != size) {
            Log::Warning("picture not read: drawn transparent");
            rgba.assign(size, 0);
        }
    }
    return rgba;
}

void Picture::DoneWithPixels() const {
    // Small pictures (level pictures, icons) are read often and cost little to keep.
    constexpr long kLargeArea = 512L * 512L;
    // Without reread the pixels could not be had again, so they are kept whatever their size.
    if (reread && static_cast<long>(width) * height >= kLargeArea)
        std::vector<uint8_t>().swap(rgba);
}

Color Picture::GetPixel(int x, int y) const {
    const std::vector<uint8_t>& p = Rgba();
    // No bounds check: x and y must lie inside the picture, and y counts from the bottom.
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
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
    if (!texture && Arrived()) {
        Renderer* renderer = Renderer::Current();
        if (!renderer) return nullptr;
        // Pixels let go of are read again row by row into the texture, never whole beside it.
        const size_t size = static_cast<size_t>(width) * height * 4;
        if (rgba.size() != size && rereadRows)
            texture = Texture::FromRows(*renderer, width, height, rereadRows);
        if (!texture) texture = Texture::FromRgbaBottomRowFirst(*renderer, width, height, Rgba());
        if (texture) DoneWithPixels();
    }
    return texture.get();
}

Texture* Picture::GetTexture(float reduction) const {
    // Level n is the picture halved n times: a reduction of 5 gives level 2, a quarter of the
    // size.
    int level = reduction >= 2 ? static_cast<int>(std::floor(std::log2(reduction))) : 0;
    // Halving stops when the shorter side reaches one pixel: 64 x 16 goes no further than level 4.
    level = std::min(level, static_cast<int>(std::log2(std::max(1, std::min(width, height)))));
    if (level <= 0) return GetTexture();
    Renderer* renderer = Renderer::Current();
    if (!renderer || !Arrived()) return nullptr;
    if (static_cast<int>(halved.size()) < level) {
        // Each copy from the one before, so that every pixel of the picture counts.
        std::vector<uint8_t> pixels = Rgba();
        int w = width, h = height;
        for (int i = 0; i < level; ++i) {
            int halfW = 0, halfH = 0;
            pixels = HalvedPixels(pixels, w, h, halfW, halfH);
            w = halfW;
            h = halfH;
            // Only textures of the earlier levels are kept, not their pixels, so these are worked
            // out again but not uploaded twice.
            if (i < static_cast<int>(halved.size())) continue;
            halved.push_back(Texture::FromRgbaBottomRowFirst(*renderer, w, h, pixels));
        }
        DoneWithPixels();
    }
    return halved[static_cast<size_t>(level - 1)].get();
}

std::shared_ptr<const Texture> Picture::ScaledCopy(Renderer& renderer,
                                                   const PictureRegion& region) const {
    // The list does not keep the copies alive, only the callers do; entries whose texture is gone
    // are cleared out first.
    std::erase_if(scaled, [](const Scaled& copy) { return copy.texture.expired(); });
    for (const Scaled& copy : scaled)
        if (copy.region == region)
            if (auto texture = copy.texture.lock()) return texture;
    if (!Arrived()) return nullptr;
    const auto scale = [&](const Texture::RowSource& rows) {
        return Texture::ScaledRegion(renderer, width, height, rows, region.u0, region.v0, region.u1,
                                     region.v1, region.w, region.h);
    };
    const size_t size = static_cast<size_t>(width) * height * 4;
    // Pixels let go of are read again row by row, never whole.
    std::shared_ptr<const Texture> texture =
        rgba.size() != size && rereadRows ? scale(rereadRows) : nullptr;
    // Reached when the pixels are held, when there is no reading by rows, or when that gave no
    // texture.
    if (!texture) {
        const std::vector<uint8_t>& pixels = Rgba();
        const size_t row = static_cast<size_t>(width) * 4;
        texture = scale([&](const Texture::RowSink& sink) {
            // Rows are handed over top first: in a picture 4 high, row 0 is the stored row 3.
            for (int y = 0; y < height; ++y) // held bottom row first
                sink(y, pixels.data() + static_cast<size_t>(height - 1 - y) * row);
            return true;
        });
        DoneWithPixels();
    }
    if (!texture) return nullptr;
    scaled.push_back({region, texture});
    return texture;
}

} // namespace engine
