#pragma once

#include "game/puzzle/ColorGrid.h"

namespace game {

// How a colour symbol stands out from the colour it sits on, by WCAG 2's contrast ratio: the
// ratio of the lighter colour's relative luminance to the darker's, each plus 0.05, from 1 (the
// same light) to 21 (black on white).
namespace SymbolContrast {

// WCAG's bound for shapes and large text.
inline constexpr double kLeast = 3.0;
// The two inks a symbol is drawn in: light on dark colours, dark on light ones. Between them
// every colour has one of at least 3.5:1.
inline constexpr Rgba kLightInk{255, 255, 255, 255};
inline constexpr Rgba kDarkInk{47, 52, 64, 255};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha is ignored.
double RelativeLuminance(const Rgba& color);
double Ratio(const Rgba& first, const Rgba& second);
// The ink that stands out more from `ground`.
Rgba InkOn(const Rgba& ground);

} // namespace SymbolContrast

} // namespace game
