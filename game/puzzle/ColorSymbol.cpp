#include "game/puzzle/ColorSymbol.h"

namespace game {

std::optional<ColorSymbol> SymbolOf(int color) {
    if (color < 0 || color >= static_cast<int>(kColorSymbols.size())) return std::nullopt;
    return kColorSymbols[static_cast<std::size_t>(color)];
}

std::string_view SymbolName(ColorSymbol symbol) {
    switch (symbol) {
    case ColorSymbol::Circle:
        return "circle";
    case ColorSymbol::Triangle:
        return "triangle";
    case ColorSymbol::Square:
        return "square";
    case ColorSymbol::Diamond:
        return "diamond";
    case ColorSymbol::Star:
        return "star";
    case ColorSymbol::Cross:
        return "cross";
    }
    return "";
}

} // namespace game
