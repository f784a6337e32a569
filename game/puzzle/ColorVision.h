#pragma once

#include "game/puzzle/ColorDifference.h"

#include <array>
#include <string_view>

namespace game {

// The red-green colour blindnesses at full severity, the two that make a palette's hues merge
// for about one man in twelve.
enum class ColorVision { Protanopia, Deuteranopia };

inline constexpr std::array<ColorVision, 2> kColorBlindVisions = {ColorVision::Protanopia,
                                                                  ColorVision::Deuteranopia};

std::string_view VisionName(ColorVision vision);

// What a colour looks like to a viewer with that vision (Machado, Oliveira and Fernandes 2009,
// severity 1), in linear sRGB.
LinearRgb Simulate(ColorVision vision, const LinearRgb& color);

// The CIEDE2000 difference of two colours as that viewer sees them.
double SimulatedDifference(ColorVision vision, const Rgba& first, const Rgba& second);

} // namespace game
