#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// A second sign of a colour beside its hue, for a player who cannot tell two hues apart: every
// colour of a level carries a shape of its own on its button, its clue strips and its painted
// cells. Shapes that stay apart in small at any colour, one for each colour a level may have.
enum class ColorSymbol { Circle, Triangle, Square, Diamond, Star, Cross };

inline constexpr std::array<ColorSymbol, 6> kColorSymbols = {
    ColorSymbol::Circle,  ColorSymbol::Triangle, ColorSymbol::Square,
    ColorSymbol::Diamond, ColorSymbol::Star,     ColorSymbol::Cross};

// The symbol of colour id `color`: a colour id always has the same one; an id past the set has
// none.
std::optional<ColorSymbol> SymbolOf(int color);

// The symbol's name, as its art and the state dump call it ("circle", ...).
std::string_view SymbolName(ColorSymbol symbol);

} // namespace game
