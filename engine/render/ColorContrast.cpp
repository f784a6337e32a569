/*
 * Works out how light colours are and how well they stand apart, and adjusts them. Light is
 * measured and scaled on linear values, while DrawnOver mixes the sRGB values directly.
 */
#include "engine/render/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ToLinear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

// The inverse of ToLinear; the two limits match, as 0.04045 / 12.92 is about 0.0031308.
float ToSrgb(float v) {
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

} // namespace

float RelativeLuminance(Color c) {
    return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color DrawnOver(Color top, float coverage, Color below) {
    auto mix = [coverage](float t, float b) { return t * coverage + b * (1 - coverage); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

Color ScaledLight(Color c, float k) {
    // With k above 1 a channel can pass full light; it is then held at 1.
    auto scale = [k](float v) { return std::clamp(ToSrgb(ToLinear(v) * k), 0.0f, 1.0f); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Color OnByteSteps(Color c) {
    // 0.5 becomes 127.5, rounds to 128 and comes back as 128 / 255.
    auto step = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255) / 255; };
    return {step(c.r), step(c.g), step(c.b), step(c.a)};
}

} // namespace engine
