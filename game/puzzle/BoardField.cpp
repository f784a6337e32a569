// Selecting the active colour page and refreshing clue crossings, automatic empty marks and
// the solved colours.
#include "game/puzzle/Board.h"

#include <algorithm>

namespace game {

void Board::SelectColor(int id) {
    activeColor = id;
    ++selections;
    UpdateField(false);
}

void Board::AutoEmpty(BoardPage& page, int x, int y) {
    if (HasPaintedCellElsewhere(page.clr, x, y)) return;
    BoardCell& c = page.At(x, y);
    switch (c.state) {
    case CellState::Unpainted:
    case CellState::Empty:
    case CellState::Wrong:
        c.SetUnused();
        break;
    case CellState::Settled:
        c.ShowUnused();
        break;
    default:
        break;
    }
}

namespace {
// Crosses a clue exactly when every cell of its run is painted; false when it is not.
template <typename CellAt> bool CrossIfPainted(Clue& clue, CellAt cellAt) {
    int painted = 0;
    for (int i = clue.start; i <= clue.end && cellAt(i).state == CellState::Painted; ++i)
        ++painted;
    clue.crossed = painted == clue.num;
    return clue.crossed;
}

bool AllCrossed(const ClueLine& line) {
    return std::all_of(line.begin(), line.end(), [](const Clue& c) { return c.crossed; });
}

// In hard difficulty a line with several clues shows no crossing until all are crossed.
void UncrossUnfinished(std::vector<ClueLine>& lines) {
    for (ClueLine& line : lines)
        if (line.size() >= 2 && !AllCrossed(line))
            for (Clue& c : line)
                c.crossed = false;
}
} // namespace

void Board::RefreshPage(BoardPage& page) {
    bool complete = true;
    for (int i = 0; i < h; ++i) {
        const int y = h - 1 - i;
        for (Clue& clue : page.hnums[static_cast<std::size_t>(i)])
            complete &=
                CrossIfPainted(clue, [&](int x) -> const BoardCell& { return page.At(x, y); });
        for (int x = 0; x < w; ++x)
            if (AllCrossed(page.ColumnClues(x))) AutoEmpty(page, x, y);
    }
    for (int i = 0; i < w; ++i) {
        const int x = w - 1 - i;
        for (Clue& clue : page.vnums[static_cast<std::size_t>(i)])
            complete &=
                CrossIfPainted(clue, [&](int y) -> const BoardCell& { return page.At(x, y); });
        for (int y = 0; y < h; ++y)
            if (AllCrossed(page.RowClues(y))) AutoEmpty(page, x, y);
    }
    if (hard == 1) {
        for (BoardCell& c : page.field)
            c.ClearUnused();
        UncrossUnfinished(page.vnums);
        UncrossUnfinished(page.hnums);
    }

    std::vector<std::int32_t>& done = *completeColors;
    const bool listed = std::find(done.begin(), done.end(), page.clr) != done.end();
    if (complete && !listed) {
        done.push_back(page.clr);
        const int count = static_cast<int>(palette.size());
        if (static_cast<int>(done.size()) < count) {
            for (int step = 1; step <= count; ++step) {
                const int next = (page.clr + step) % count;
                if (std::find(done.begin(), done.end(), next) == done.end()) {
                    SelectColor(next);
                    break;
                }
            }
        }
    } else if (!complete && listed) {
        done.erase(std::find(done.begin(), done.end(), page.clr));
    }
}

void Board::UpdateField(bool all) {
    // By index: a refresh that solves a colour selects the next one, and the pages after it
    // are judged against the new active colour.
    for (std::size_t p = 0; p < pages.size(); ++p)
        if (all || pages[p].clr == activeColor) RefreshPage(pages[p]);
}

} // namespace game
