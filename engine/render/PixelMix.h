#pragma once

#include <cstdint>

namespace engine {

// Linear mix of two 8-bit RGBA pixels, channel by channel, two channels per multiply; w runs
// from 0 (all a) to 256 (all b). The result keeps the byte order of its inputs.
inline uint32_t MixPixels(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t ag =
        (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// MixPixels for four pixels at once, byte by byte in 16-bit lanes: the same values, in vector
// registers where there are some.
// `w` holds each pixel's weight four times, once for each of its bytes.
using PixelBytes = uint8_t __attribute__((vector_size(16)));
using PixelLanes = uint16_t __attribute__((vector_size(32)));
inline PixelBytes MixFourPixels(PixelBytes a, PixelBytes b, const PixelLanes& w) {
    const PixelLanes mixed = (__builtin_convertvector(a, PixelLanes) * (256 - w) +
                              __builtin_convertvector(b, PixelLanes) * w) >>
                             8;
    return __builtin_convertvector(mixed, PixelBytes);
}

} // namespace engine
