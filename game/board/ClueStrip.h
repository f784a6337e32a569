#pragma once

#include "engine/core/Math.h"
#include "game/board/BoardLayout.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

struct SymbolLook;

// The strips behind a page's clue numbers: where they stand and their shade. The numbers are
// white, so a strip is dark enough for them at any colour, and keeps its page colour's hue so
// that it reads as it.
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

// Row strip j beside row j and column strip j above column j, each as long as the most numbers
// of a line of the board's shape ask.
void PlaceRow(engine::GameObject& strip, int j, const BoardShape& shape);
void PlaceColumn(engine::GameObject& strip, int j, const BoardShape& shape);

// The page's symbol on a strip, in the last slot of a line of the board's shape (one past the
// most numbers any line has, which the shape then counts), so that it never covers a number.
// Without a look it is hidden.
void ShowSymbol(engine::GameObject& strip, bool row, const BoardShape& shape,
                const SymbolLook* look);

} // namespace ClueStrip

} // namespace game
