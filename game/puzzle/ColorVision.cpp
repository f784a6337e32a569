#include "game/puzzle/ColorVision.h"

#include <algorithm>

namespace game {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The published matrices for severity 1.0, applied to linear RGB.
constexpr Matrix protanopia = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};

const Matrix& MatrixOf(ColorVision vision) {
    return vision == ColorVision::Protanopia ? protanopia : deuteranopia;
}

double Row(const std::array<double, 3>& row, const LinearRgb& c) {
    return std::clamp(row[0] * c.r + row[1] * c.g + row[2] * c.b, 0.0, 1.0);
}

} // namespace

std::string_view VisionName(ColorVision vision) {
    return vision == ColorVision::Protanopia ? "protanopia" : "deuteranopia";
}

LinearRgb Simulate(ColorVision vision, const LinearRgb& color) {
    const Matrix& m = MatrixOf(vision);
    return {Row(m[0], color), Row(m[1], color), Row(m[2], color)};
}

double SimulatedDifference(ColorVision vision, const Rgba& first, const Rgba& second) {
    return Ciede2000(ToLab(Simulate(vision, ToLinear(first))),
                     ToLab(Simulate(vision, ToLinear(second))));
}

} // namespace game
