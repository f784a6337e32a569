#pragma once

#include "engine/core/Math.h"

#include <cstdint>

struct SDL_Surface;

namespace engine {

// RGBA bytes, top row first.
struct RgbaPixels {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// Blends the part (u0, v0)-(u1, v1) of a picture, smoothly sampled and tinted, onto the
// parallelogram with corners p (in the target's pixels, p[0] taking (u0, v1), p[1] (u1, v1) and
// p[3] (u0, v0)), within `clip`. SDL's software renderer turns a picture by making a turned copy
// of it, scaled, for every draw: a screen-sized light turning behind a menu cost 34 ms a frame.
// This samples the picture straight into the target, once per covered pixel.
void BlendTurned(SDL_Surface* target, const PixelRect& clip, const RgbaPixels& picture,
                 const Vector2 p[4], float u0, float v0, float u1, float v1, const uint8_t tint[4]);

} // namespace engine
