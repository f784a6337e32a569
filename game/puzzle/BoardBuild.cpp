// Building a level's colour pages and clues from its picture, and restoring a saved board.
#include "game/puzzle/Board.h"

#include <algorithm>

namespace game {

// Runs the steps in the order they depend on: StartBuild sets the size AddPage needs, and
// StartClues zeroes the maxima that the clue lines then raise. Rows and columns must be added from
// 0 upwards, since each line goes in at the front.
Board Board::FromGrid(const ColorGrid& grid) {
    Board board;
    board.StartBuild(grid);
    for (int k = 0; k < grid.ColorCount(); ++k)
        board.AddPage(grid, k);
    board.StartClues();
    for (BoardPage& page : board.pages) {
        for (int y = 0; y < grid.Height(); ++y)
            board.AddRowClues(page, grid, y);
        for (int x = 0; x < grid.Width(); ++x)
            board.AddColumnClues(page, grid, x);
    }
    return board;
}

void Board::StartBuild(const ColorGrid& grid) {
    w = grid.Width();
    h = grid.Height();
    palette = grid.Palette();
    // A new list, not a cleared one: the old may be shared with the player, whose solved colours
    // would be wiped.
    completeColors = std::make_shared<std::vector<std::int32_t>>();
    pages.clear();
}

void Board::StartClues() {
    maxHNums = maxVNums = 0;
}

void Board::AddPage(const ColorGrid& grid, int k) {
    BoardPage& page = pages.emplace_back(k, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            page.At(x, y).state = grid.At(x, y) == k ? CellState::Unpainted : CellState::Empty;
}

void Board::AddRowClues(BoardPage& page, const ColorGrid& grid, int y) {
    // Inserting at the front reverses the rows: after rows 0 to 4, hnums[0] holds row 4 and
    // hnums[4] row 0. RefreshPage counts on this when it takes y as h - 1 - i.
    ClueLine& line = *page.hnums.insert(page.hnums.begin(), ClueLine{});
    const std::vector<Run> runs = grid.RowRuns(page.clr, y);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) // the run nearest the grid first
        line.push_back({run->length, run->start, run->end});
    maxHNums = std::max(maxHNums, static_cast<int>(line.size()));
}

void Board::AddColumnClues(BoardPage& page, const ColorGrid& grid, int x) {
    ClueLine& line = *page.vnums.insert(page.vnums.begin(), ClueLine{});
    for (const Run& run : grid.ColumnRuns(page.clr, x))
        line.push_back({run.length, run.start, run.end});
    maxVNums = std::max(maxVNums, static_cast<int>(line.size()));
}

// The caller must pass w * h values for each page. Pages lie one after another, row by row: with w
// 5 and h 4, page 1 at x 2, y 3 is (1 * 4 + 3) * 5 + 2 = 37.
void Board::RestoreMarks(const std::vector<std::int32_t>& saved) {
    for (BoardPage& page : pages)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                BoardCell& c = page.At(x, y);
                switch (static_cast<CellState>(
                    saved[static_cast<std::size_t>((page.clr * h + y) * w + x)])) {
                case CellState::Wrong:
                    c.SetWrong();
                    break;
                case CellState::Painted:
                    c.SetColor();
                    break;
                case CellState::MarkedEmpty:
                    c.SetUnused();
                    c.state = CellState::MarkedEmpty;
                    break;
                default:
                    // Other saved states leave the cell as AddPage set it; a refresh works out the
                    // automatic empty marks anew.
                    break;
                }
            }
    // A painted position is settled on every other page.
    for (const BoardPage& page : pages)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A second pass, once all pages are restored: hidden any earlier, a cell could get
                // its saved mark back when its own page's turn came.
                if (page.At(x, y).state != CellState::Painted) continue;
                for (BoardPage& other : pages)
                    if (&other != &page) other.At(x, y).Hide();
            }
}

} // namespace game
