#include "game/puzzle/SymbolContrast.h"

#include "game/puzzle/ColorDifference.h"

#include <algorithm>

namespace game {

namespace SymbolContrast {

double RelativeLuminance(const Rgba& color) {
    const LinearRgb linear = ToLinear(color);
    return 0.2126 * linear.r + 0.7152 * linear.g + 0.0722 * linear.b;
}

double Ratio(const Rgba& first, const Rgba& second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgba InkOn(const Rgba& ground) {
    return Ratio(kLightInk, ground) >= Ratio(kDarkInk, ground) ? kLightInk : kDarkInk;
}

} // namespace SymbolContrast

} // namespace game
