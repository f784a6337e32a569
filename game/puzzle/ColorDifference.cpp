#include "game/puzzle/ColorDifference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr double pi = std::numbers::pi;

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

double InverseLabCurve(double f) {
    constexpr double epsilon = 6.0 / 29.0;
    return f > epsilon ? f * f * f : 3 * epsilon * epsilon * (f - 4.0 / 29.0);
}

std::uint8_t Encoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

double Degrees(double radians) {
    return radians * 180.0 / pi;
}
double Radians(double degrees) {
    return degrees * pi / 180.0;
}

// Hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

} // namespace

LinearRgb ToLinear(const Rgba& color) {
    return {Linear(color.r), Linear(color.g), Linear(color.b)};
}

Lab ToLab(const LinearRgb& color) {
    const double r = color.r, g = color.g, b = color.b;
    // sRGB to XYZ, divided by the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double hp1 = Hue(a1, first.b), hp2 = Hue(a2, second.b);

    const double deltaL = second.l - first.l;
    const double deltaC = cp2 - cp1;
    double deltaHue = 0;
    if (cp1 * cp2 != 0) {
        deltaHue = hp2 - hp1;
        if (deltaHue > 180) deltaHue -= 360;
        if (deltaHue < -180) deltaHue += 360;
    }
    const double deltaH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(deltaHue) / 2);

    const double meanL = (first.l + second.l) / 2;
    const double meanC = (cp1 + cp2) / 2;
    double meanHue = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            meanHue /= 2;
        else
            meanHue = meanHue < 360 ? (meanHue + 360) / 2 : (meanHue - 360) / 2;
    }
    const double t =
        1 - 0.17 * std::cos(Radians(meanHue - 30)) + 0.24 * std::cos(Radians(2 * meanHue)) +
        0.32 * std::cos(Radians(3 * meanHue + 6)) - 0.20 * std::cos(Radians(4 * meanHue - 63));
    const double rotation = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
    const double meanC7p = std::pow(meanC, 7);
    const double rc = 2 * std::sqrt(meanC7p / (meanC7p + std::pow(25.0, 7)));
    const double lightOffset = std::pow(meanL - 50, 2);
    const double sl = 1 + 0.015 * lightOffset / std::sqrt(20 + lightOffset);
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    const double rt = -std::sin(Radians(2 * rotation)) * rc;
    const double l = deltaL / sl, c = deltaC / sc, h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

Lab ToLab(const Rgba& color) {
    return ToLab(ToLinear(color));
}

Rgba ToRgba(const Lab& color) {
    const double fy = (color.l + 16) / 116;
    const double x = InverseLabCurve(fy + color.a / 500) * 0.95047;
    const double y = InverseLabCurve(fy);
    const double z = InverseLabCurve(fy - color.b / 200) * 1.08883;
    // XYZ back to linear sRGB.
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    return {Encoded(r), Encoded(g), Encoded(b), 255};
}

double ColorDifference(const Rgba& first, const Rgba& second) {
    return Ciede2000(ToLab(first), ToLab(second));
}

} // namespace game
