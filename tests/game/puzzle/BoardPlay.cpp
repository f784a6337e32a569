#include "tests/game/puzzle/BoardPlay.h"

#include "tests/game/puzzle/AsciiGrid.h"

namespace game::test {

Board PlayBoard(const std::vector<std::string>& rowsTopFirst) {
    Board board = Board::FromGrid(AsciiGrid(rowsTopFirst));
    board.SelectColor(0);
    return board;
}

MarkResult Mark(Board& board, int clr, int x, int y, MarkMode mode) {
    if (board.activeColor != clr) board.SelectColor(clr);
    const int stroke = board.gameState.empty() ? 1 : board.gameState.back().frame + 1;
    return board.SelectCell(clr, x, y, true, {.mode = mode, .stroke = stroke});
}

std::vector<std::string> Picture(const Board& board, int page) {
    std::vector<std::string> rows;
    // Row 0 is the bottom one, so counting down gives the rows in the order the pictures are
    // written.
    for (int y = board.h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < board.w; ++x)
            switch (board.pages[static_cast<std::size_t>(page)].At(x, y).state) {
            case CellState::Painted:
                row += '#';
                break;
            case CellState::Wrong:
                row += 'x';
                break;
            case CellState::Empty:
                row += '-';
                break;
            case CellState::Unpainted:
                row += 'o';
                break;
            case CellState::Settled:
                row += '=';
                break;
            case CellState::MarkedEmpty:
                row += '/';
                break;
            }
        rows.push_back(row);
    }
    return rows;
}

} // namespace game::test
