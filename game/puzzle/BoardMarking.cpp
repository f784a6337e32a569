// Judging one mark against the picture: paint, wrong mark, empty mark or nothing.
#include "engine/core/Saturating.h"
#include "game/puzzle/Board.h"

#include <algorithm>

namespace game {

// Null when no page has the active colour, as while activeColor is still -1.
BoardPage* Board::ActivePage() {
    for (BoardPage& page : pages)
        if (page.clr == activeColor) return &page;
    return nullptr;
}

const BoardPage* Board::ActivePage() const {
    for (const BoardPage& page : pages)
        if (page.clr == activeColor) return &page;
    return nullptr;
}

MarkResult Board::SelectCell(int ccolor, int x, int y, bool update, const MarkContext& context) {
    MarkResult result;
    result.cell = {x, y};
    result.mistakes = mistakes;
    if (x < 0 || y < 0 || ccolor != activeColor || x >= w || y >= h) return result;
    if (lockedCells) {
        const auto it = std::find(lockedCells->begin(), lockedCells->end(), x + y * w);
        if (it == lockedCells->end()) return result;
        lockedCells->erase(it);
    }
    BoardPage* page = ActivePage();
    if (!page) return result;
    result.taken = true;
    StoreState(x, y, context);
    const bool refresh = ActOnCell(*page, x, y, result, context);
    result.saved = SavedCell{activeColor, x, y, static_cast<std::int32_t>(page->At(x, y).state)};
    if (refresh && update) {
        // The second pass sees the column crossings the first one renewed.
        UpdateField(false);
        UpdateField(false);
    }
    result.mistakes = mistakes;
    return result;
}

// Acts on the cell as its state and the stroke's mode demand; true when the clues need a refresh.
bool Board::ActOnCell(BoardPage& page, int x, int y, MarkResult& result,
                      const MarkContext& context) {
    BoardCell& c = page.At(x, y);
    switch (c.state) {
    case CellState::Unpainted:
        PaintCell(page, x, y, result, context);
        return true;
    case CellState::Empty:
        if (context.mode == MarkMode::Paint) {
            c.SetWrong();
            mistakes = engine::SaturatingAdd(mistakes, 1);
            result.sound = MarkResult::Sound::Bad;
        } else if (!HasPaintedCellElsewhere(page.clr, x, y)) {
            result.sound = MarkResult::Sound::Good;
            c.SetUnused();
            c.state = CellState::MarkedEmpty;
        }
        return true;
    case CellState::Settled:
        if (!HasPaintedCellElsewhere(page.clr, x, y)) {
            c.SetUnused();
            c.state = CellState::MarkedEmpty;
            result.sound = MarkResult::Sound::Good;
        }
        return false;
    default:
        return false;
    }
}

// A cell of the page's colour is painted in either mode; in mark-empty mode that is a mistake.
void Board::PaintCell(BoardPage& page, int x, int y, MarkResult& result,
                      const MarkContext& context) {
    BoardCell& c = page.At(x, y);
    c.SetColor();
    result.painted = true;
    if (c.coin && context.collectCoins) {
        c.coin = false;
        result.coinFound = true;
    }
    if (context.mode == MarkMode::Paint) {
        result.sound = MarkResult::Sound::Good;
    } else {
        mistakes = engine::SaturatingAdd(mistakes, 1);
        result.sound = MarkResult::Sound::Bad;
        result.paintedByMistake = true;
    }
    for (BoardPage& other : pages)
        if (&other != &page) other.At(x, y).Hide();
}

bool Board::HasPaintedCellElsewhere(int pageIndex, int x, int y) const {
    for (const BoardPage& other : pages)
        if (other.clr != pageIndex && other.At(x, y).state == CellState::Painted) return true;
    return false;
}

int Board::GetColorAt(int x, int y) const {
    // Since painting hides the position on the other pages, the first painted page found gives the
    // colour.
    for (const BoardPage& page : pages)
        if (page.At(x, y).state == CellState::Painted) return page.clr;
    return -1;
}

std::vector<GridCell> Board::HintCells() const {
    std::vector<GridCell> unpainted;
    const BoardPage* page = ActivePage();
    // Without an active page the list is empty, the same result as for a colour with nothing left
    // to paint.
    if (!page) return unpainted;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (page->At(x, y).state == CellState::Unpainted) unpainted.push_back({x, y});
    return unpainted;
}

} // namespace game
