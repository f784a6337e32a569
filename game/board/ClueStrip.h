#pragma once

#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace game {

// The shade of the strips behind a page's clue numbers. The numbers are white, so a strip is
// dark enough for them at any colour, and keeps its page colour's hue so that it reads as it.
namespace ClueStrip {

// WCAG's bound for normal text.
constexpr float kMinDigitContrast = 4.5f;

// How much of what lies behind the strip art's body it hides (its opacity), 1 without art.
float Coverage(const engine::Image& strip);

// White digits against the strip drawn over the lightest backdrop there is (white).
float DigitContrast(engine::Color strip, float coverage);

// The strip of a page colour: the long-standing shade (the colour dimmed towards a dark grey)
// where white digits read on it; otherwise the colour itself, darkened in linear light just far
// enough. On the renderer's byte steps, so that what is drawn is what was judged.
engine::Color ColorFor(engine::Color page, float coverage);

} // namespace ClueStrip

} // namespace game
