#pragma once

#include "game/puzzle/ColorGrid.h"

// How far apart two colours look: the CIEDE2000 difference of their CIELAB values (sRGB, D65).
// About 1 is the smallest difference an eye sees side by side; colour buttons and small cells
// on a phone need far more.
double ColorDifference(const game::Rgba& first, const game::Rgba& second);

struct Lab {
    double l = 0, a = 0, b = 0;
};

Lab ToLab(const game::Rgba& color);
double Ciede2000(const Lab& first, const Lab& second);
