#pragma once

#include "game/puzzle/Board.h"

#include <string>
#include <vector>

namespace game::test {

// A board built from a picture drawn as text (see AsciiGrid), with colour 0 selected.
Board PlayBoard(const std::vector<std::string>& rowsTopFirst);
// One tap's mark in its own stroke, selecting the colour first when it is not active.
MarkResult Mark(Board& board, int clr, int x, int y, MarkMode mode = MarkMode::Paint);
// The states of one page, top row first, one letter a cell: '#' painted, 'x' wrong, '-' empty,
// 'o' unpainted, '=' settled, '/' marked empty.
std::vector<std::string> Picture(const Board& board, int page);

} // namespace game::test
