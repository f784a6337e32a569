#pragma once

#include "game/puzzle/BoardCell.h"

#include <cstddef>
#include <vector>

namespace game {

// One clue number: the length of one run of the page's colour and where the run lies along
// its line (x for a row, y for a column).
struct Clue {
    int num = 0;
    int start = 0;
    int end = 0;
    bool crossed = false; // every cell of the run is painted
};

using ClueLine = std::vector<Clue>;

// One colour page of a level: its cells and its row and column clues.
struct BoardPage {
    int clr = 0;
    int w = 0;
    int h = 0;
    std::vector<BoardCell> field; // [x + y * w]
    std::vector<ClueLine> hnums;  // [0] is the top row; rightmost run first
    std::vector<ClueLine> vnums;  // [0] is the rightmost column; lowest run first

    BoardPage(int clr, int w, int h)
        : clr(clr), w(w), h(h), field(static_cast<std::size_t>(w) * h) {}
    BoardCell& At(int x, int y) { return field[static_cast<std::size_t>(x + y * w)]; }
    const BoardCell& At(int x, int y) const { return field[static_cast<std::size_t>(x + y * w)]; }
    const ClueLine& RowClues(int y) const { return hnums[static_cast<std::size_t>(h - 1 - y)]; }
    const ClueLine& ColumnClues(int x) const { return vnums[static_cast<std::size_t>(w - 1 - x)]; }
};

} // namespace game
