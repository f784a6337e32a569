#include "engine/render/CpuFill.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

struct Channels {
    int r, g, b, a; // shifts of the target's channels; a < 0: it keeps no alpha
};

Channels ShiftsOf(const SDL_PixelFormat& f) {
    return {f.Rshift, f.Gshift, f.Bshift, f.Amask ? static_cast<int>(f.Ashift) : -1};
}

bool FourBytes(const SDL_Surface* target) {
    return target && target->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(target);
}

uint32_t* Row(SDL_Surface* target, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                       static_cast<size_t>(y) * target->pitch);
}

} // namespace

void CopyTinted(SDL_Surface* target, const PixelRect& clip, const RgbaPixels& picture, int x, int y,
                const uint8_t tint[3]) {
    if (!FourBytes(target)) return;
    const PixelRect area = PixelRect{x, y, picture.width, picture.height}.Intersect(clip).Intersect(
        {0, 0, target->w, target->h});
    if (area.Empty()) return;
    const Channels c = ShiftsOf(*target->format);
    // A table a channel: the channel times the tint's, over 255, where it lies in the target.
    uint32_t table[3][256];
    for (int k = 0; k < 3; ++k)
        for (uint32_t v = 0; v < 256; ++v)
            table[k][v] = (v * tint[k] / 255) << (k == 0 ? c.r : k == 1 ? c.g : c.b);
    const uint32_t alpha = c.a >= 0 ? 255u << c.a : 0;
    for (int row = area.y; row < area.y + area.h; ++row) {
        const uint8_t* from = picture.pixels + static_cast<size_t>(row - y) * picture.pitch +
                              static_cast<size_t>(area.x - x) * 4;
        uint32_t* to = Row(target, row) + area.x;
        for (int i = 0; i < area.w; ++i, from += 4)
            to[i] = table[0][from[0]] | table[1][from[1]] | table[2][from[2]] | alpha;
    }
}

void FillBlended(SDL_Surface* target, const PixelRect& rect, const uint8_t rgba[4]) {
    if (!FourBytes(target)) return;
    const PixelRect area = rect.Intersect({0, 0, target->w, target->h});
    if (area.Empty()) return;
    const Channels c = ShiftsOf(*target->format);
    const uint32_t a = rgba[3], keep = 255 - a;
    // The colour's share, and what is left of the target's: as SDL's blended fill has them.
    const uint32_t r = rgba[0] * a / 255, g = rgba[1] * a / 255, b = rgba[2] * a / 255;
    const auto mix = [keep](uint32_t pixel, int shift, uint32_t add) {
        return ((pixel >> shift & 0xFF) * keep / 255 + add) << shift;
    };
    for (int row = area.y; row < area.y + area.h; ++row) {
        uint32_t* to = Row(target, row) + area.x;
        for (int i = 0; i < area.w; ++i) {
            const uint32_t p = to[i];
            to[i] =
                mix(p, c.r, r) | mix(p, c.g, g) | mix(p, c.b, b) | (c.a >= 0 ? mix(p, c.a, a) : 0);
        }
    }
}

} // namespace engine
