#pragma once

#include "engine/core/Math.h"

namespace engine {

// WCAG 2's relative luminance of an sRGB colour, from 0 (black) to 1 (white); alpha is ignored.
float RelativeLuminance(Color c);
// WCAG 2's contrast ratio of two colours, from 1 (the same light) to 21 (black on white).
float ContrastRatio(Color a, Color b);
// `top` drawn with opacity `coverage` over `below`, blended as the renderer blends (on the
// sRGB values); the result is opaque.
Color DrawnOver(Color top, float coverage, Color below);
// The same chromaticity with its light scaled by k in linear light: k < 1 darkens a colour
// without moving its hue.
Color ScaledLight(Color c, float k);
// The colour as the renderer sends it: each channel on the nearest of the 256 steps.
Color OnByteSteps(Color c);

} // namespace engine
