#pragma once

#include "engine/core/Math.h"
#include "engine/render/TurnedBlend.h"

#include <cstdint>

struct SDL_Surface;

namespace engine {

// Two draws that SDL's software renderer does a channel at a time, through a call per pixel,
// done here in plain loops with the same arithmetic, so that a fade over the whole screen costs
// a millisecond instead of several. The pixels are the same as SDL's.
//
// An opaque picture at its own size, its top-left pixel at (x, y), tinted: each channel times
// the tint's, over 255.
void CopyTinted(SDL_Surface* target, const PixelRect& clip, const RgbaPixels& picture, int x, int y,
                const uint8_t tint[3]);
// A flat colour blended over `rect` by its alpha.
void FillBlended(SDL_Surface* target, const PixelRect& rect, const uint8_t rgba[4]);

} // namespace engine
