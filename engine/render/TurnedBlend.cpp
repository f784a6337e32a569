#include "engine/render/TurnedBlend.h"

#include "engine/render/DrawList.h"
#include "engine/render/PixelMix.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// value * by / 255, rounded, for values and factors up to 255.
inline uint32_t Scale255(uint32_t value, uint32_t by) {
    const uint32_t x = value * by + 128;
    return (x + (x >> 8)) >> 8;
}

// Byte k of an RGBA word as it lies in memory.
inline uint32_t Byte(uint32_t word, int k) {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? (word >> (8 * k)) & 0xFF
                                           : (word >> (24 - 8 * k)) & 0xFF;
}

// One channel of the target: the tinted picture's value over the target's by alpha a.
inline uint32_t Blend(uint32_t value, uint32_t tint, uint32_t a, uint32_t keep, uint32_t target,
                      int shift) {
    const uint32_t x = Scale255(value, tint) * a + ((target >> shift) & 0xFF) * keep + 128;
    return ((x + (x >> 8)) >> 8) << shift;
}

// The centres x + 0.5 at which value + step * (x + 0.5) lies in [0, 1], narrowed into [lo, hi).
void NarrowToUnit(double value, double step, double& lo, double& hi) {
    if (step == 0) {
        if (value < 0 || value > 1) hi = lo;
        return;
    }
    double a = -value / step, b = (1 - value) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, std::ceil(a - 0.5));
    hi = std::min(hi, std::floor(b - 0.5) + 1);
}

// Everything one run of pixels needs, copied by value so that writing the target's pixels cannot
// make the compiler read any of it again.
struct Span {
    const uint8_t* pixels;
    int pitch, lastX, lastY;
    uint32_t alphaBits; // the alpha byte of an RGBA word, whatever the byte order
    uint32_t tint[4];
    int rShift, gShift, bShift, aShift; // aShift < 0: the target keeps no alpha
};

// A run of pixels in two passes: the picture's pixels are gathered first, then mixed and blended
// in straight loops that the compiler turns into vector code.
void BlendSpan(const Span s, uint32_t* __restrict row, int count, long u, long v, const long du,
               const long dv) {
    constexpr int kChunk = 32;
    const long maxU = static_cast<long>(s.lastX) << 16, maxV = static_cast<long>(s.lastY) << 16;
    uint32_t p00[kChunk], p01[kChunk], p10[kChunk], p11[kChunk], wu[kChunk], wv[kChunk];
    for (int start = 0; start < count; start += kChunk) {
        const int n = std::min(kChunk, count - start);
        uint32_t any = 0;
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            const long cu = std::clamp(u, 0L, maxU), cv = std::clamp(v, 0L, maxV);
            const int iu = static_cast<int>(cu >> 16), iv = static_cast<int>(cv >> 16);
            const int nu = iu + (iu < s.lastX), nv = iv + (iv < s.lastY);
            const auto* top = reinterpret_cast<const uint32_t*>(s.pixels + iv * s.pitch);
            const auto* bottom = reinterpret_cast<const uint32_t*>(s.pixels + nv * s.pitch);
            p00[i] = top[iu];
            p01[i] = top[nu];
            p10[i] = bottom[iu];
            p11[i] = bottom[nu];
            any |= p00[i] | p01[i] | p10[i] | p11[i];
            wu[i] = static_cast<uint32_t>(((cu >> 8) & 0xFF) + ((cu >> 7) & 1));
            wv[i] = static_cast<uint32_t>(((cv >> 8) & 0xFF) + ((cv >> 7) & 1));
        }
        if ((any & s.alphaBits) == 0) continue; // all clear
        uint32_t* __restrict out = row + start;
        for (int i = 0; i < n; ++i) {
            const uint32_t mixed = MixPixels(MixPixels(p00[i], p01[i], wu[i]),
                                             MixPixels(p10[i], p11[i], wu[i]), wv[i]);
            // Mixed lane by lane, the word keeps the picture's byte order.
            const uint32_t a = Scale255(Byte(mixed, 3), s.tint[3]), keep = 255 - a, d = out[i];
            const uint32_t blended =
                Blend(Byte(mixed, 0), s.tint[0], a, keep, d, s.rShift) |
                Blend(Byte(mixed, 1), s.tint[1], a, keep, d, s.gShift) |
                Blend(Byte(mixed, 2), s.tint[2], a, keep, d, s.bShift) |
                (s.aShift >= 0 ? (a + Scale255((d >> s.aShift) & 0xFF, keep)) << s.aShift : 0);
            out[i] = a == 0 ? d : blended;
        }
    }
}

bool EightBitChannel(uint32_t mask, int shift) {
    return mask == 0xFFu << shift;
}

} // namespace

void BlendTurned(SDL_Surface* target, const PixelRect& clip, const RgbaPixels& picture,
                 const Vector2 p[4], float u0, float v0, float u1, float v1,
                 const uint8_t tint[4]) {
    if (!target || picture.width <= 0 || picture.height <= 0) return;
    const SDL_PixelFormat& f = *target->format;
    if (f.BytesPerPixel != 4 || !EightBitChannel(f.Rmask, f.Rshift) ||
        !EightBitChannel(f.Gmask, f.Gshift) || !EightBitChannel(f.Bmask, f.Bshift) ||
        (f.Amask && !EightBitChannel(f.Amask, f.Ashift)))
        return;
    const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y; // along u
    const double bx = p[3].x - p[0].x, by = p[3].y - p[0].y; // along v, upwards
    const double det = ax * by - ay * bx;
    if (det == 0) return;
    // (s, t) in [0, 1]^2 across the parallelogram, as linear functions of the pixel's centre.
    const double sx = by / det, sy = -bx / det, sc = -(p[0].x * sx + p[0].y * sy);
    const double tx = -ay / det, ty = ax / det, tc = -(p[0].x * tx + p[0].y * ty);
    // Texel coordinates, the first texel's centre at 0.
    const double tw = picture.width, th = picture.height;
    const double ux = sx * (u1 - u0) * tw, uy = sy * (u1 - u0) * tw,
                 uc = (u0 + sc * (u1 - u0)) * tw - 0.5;
    const double vx = tx * (v0 - v1) * th, vy = ty * (v0 - v1) * th,
                 vc = (v1 + tc * (v0 - v1)) * th - 0.5;

    const PixelRect box = QuadBounds(p).Intersect(clip).Intersect({0, 0, target->w, target->h});
    if (box.Empty()) return;

    Span span{picture.pixels,
              picture.pitch,
              picture.width - 1,
              picture.height - 1,
              0,
              {tint[0], tint[1], tint[2], tint[3]},
              f.Rshift,
              f.Gshift,
              f.Bshift,
              f.Amask ? f.Ashift : -1};
    reinterpret_cast<uint8_t*>(&span.alphaBits)[3] = 0xFF;
    const long du = std::lround(ux * 65536.0), dv = std::lround(vx * 65536.0);
    const bool mustLock = SDL_MUSTLOCK(target);
    if (mustLock && SDL_LockSurface(target) != 0) return;
    // Square tiles of the target, so that the picture's pixels one tile reads lie close together
    // however the picture is turned: along a whole row, a turned picture is read across hundreds
    // of its rows, a memory page each, and drawing took three times as long.
    constexpr int kTile = 32;
    for (int tileY = box.y; tileY < box.y + box.h; tileY += kTile)
        for (int tileX = box.x; tileX < box.x + box.w; tileX += kTile)
            for (int y = tileY; y < std::min(tileY + kTile, box.y + box.h); ++y) {
                const double cy = y + 0.5;
                double lo = tileX, hi = std::min(tileX + kTile, box.x + box.w);
                NarrowToUnit(sy * cy + sc, sx, lo, hi);
                NarrowToUnit(ty * cy + tc, tx, lo, hi);
                if (lo >= hi) continue;
                const int first = static_cast<int>(lo);
                const double cx = first + 0.5;
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                        static_cast<ptrdiff_t>(y) * target->pitch);
                BlendSpan(span, row + first, static_cast<int>(hi) - first,
                          std::lround((ux * cx + uy * cy + uc) * 65536.0),
                          std::lround((vx * cx + vy * cy + vc) * 65536.0), du, dv);
            }
    if (mustLock) SDL_UnlockSurface(target);
}

} // namespace engine
