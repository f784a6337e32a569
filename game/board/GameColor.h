#pragma once

#include "engine/core/Math.h"
#include "game/board/BoardLayout.h"
#include "game/board/SymbolLook.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct BoardPage;
class Cell;
class Number;

// The objects of one colour page: its cells, its clue numbers and its clue strips, laid out as
// the board's page of the same colour.
class GameColor {
public:
    int clr = 0;
    int w = 0;
    int h = 0;
    std::vector<Cell*> field;                // [x + y * w]
    std::vector<std::vector<Number*>> hnums; // as the board page's clues
    std::vector<std::vector<Number*>> vnums;
    std::vector<engine::GameObject*> back; // row strips, then column strips
    // How the page's colour symbol looks on its painted cells and on its strips; none for a
    // colour without a symbol.
    std::optional<SymbolLook> cellSymbol;
    std::optional<SymbolLook> stripSymbol;

    GameColor(int clr, int w, int h);
    Cell*& At(int x, int y) { return field[static_cast<size_t>(x + y * w)]; }
    Cell* At(int x, int y) const { return field[static_cast<size_t>(x + y * w)]; }

    // Shows the page's clues and unpainted cells, or hides them (painted cells stay shown).
    void Activate(bool activate, const game::BoardPage& page);
    // Shows the page's marks and crossings as the board's page holds them.
    void Draw(const game::BoardPage& page, const engine::GameObject& cellTemplate,
              engine::Color tint);
    // Places the strips for a board of that shape, with the symbol in their last slot or not.
    void PlaceStrips(const BoardShape& shape, bool symbol);
    // The symbol on painted cells, from the next Draw on.
    void ShowSymbolOnCells(bool shown) { symbolOnCells = shown; }
    bool SymbolOnStrips() const { return symbolOnStrips && stripSymbol; }
    bool SymbolOnCells() const { return symbolOnCells; }

private:
    // The marks each cell shows, as bits, so that a redraw touches only the cells that change.
    std::vector<std::uint8_t> shownMarks;
    bool symbolOnStrips = false;
    bool symbolOnCells = false;
};

} // namespace game
