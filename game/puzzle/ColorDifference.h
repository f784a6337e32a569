#pragma once

#include "game/puzzle/ColorGrid.h"

namespace game {

// How far apart two colours look: the CIEDE2000 difference of their CIELAB values (sRGB, D65).
// About 1 is the smallest difference an eye sees side by side; colour buttons and small cells
// on a phone need far more.
double ColorDifference(const Rgba& first, const Rgba& second);

struct Lab {
    double l = 0, a = 0, b = 0;
};

// sRGB with the transfer curve taken off, each channel 0 to 1.
struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

LinearRgb ToLinear(const Rgba& color);
Lab ToLab(const LinearRgb& color);
Lab ToLab(const Rgba& color);
// The opaque 8-bit sRGB colour nearest to a CIELAB value, each channel clamped to the gamut.
Rgba ToRgba(const Lab& color);
double Ciede2000(const Lab& first, const Lab& second);

} // namespace game
