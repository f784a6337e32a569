// Strokes: a press, its movements and its release, in grid cells.
#include "game/puzzle/Board.h"

#include <algorithm>
#include <cstdlib>

namespace game {

void Board::PointerDown(GridCell at, bool secondary) {
    selectOnUp = true;
    currentMode = secondary ? MarkMode::MarkEmpty : mode;
    mistakesOnStart = mistakes;
    down = true;
    start = at;
    dir = 0;
    frame += 1;
}

StrokeMove Board::MoveFor(GridCell p) {
    StrokeMove move;
    if (!down) return move;
    selectOnUp = false; // no longer a tap, even when this movement marks nothing
    if (!p.Inside() || !start.Inside()) return move;
    if (dir == 0) {
        // The first decided direction locks the stroke; the cell under the pointer is marked
        // even when it lies off the start cell's row or column.
        const int d = std::abs(start.x - p.x) - std::abs(start.y - p.y);
        dir = d > 0 ? 1 : (d < 0 ? -1 : 0);
        move.cells.push_back(p);
        return move;
    }
    return LockedLine(p);
}

// The locked row or column from the start cell to the pointer's place along it, then its end
// cell once more.
StrokeMove Board::LockedLine(GridCell p) const {
    StrokeMove move;
    const bool horizontal = dir == 1;
    const int from = horizontal ? std::min(start.x, p.x) : std::min(start.y, p.y);
    const int to = horizontal ? std::max(start.x, p.x) : std::max(start.y, p.y);
    for (int i = from; i <= to; ++i)
        move.cells.push_back(horizontal ? GridCell{i, start.y} : GridCell{start.x, i});
    move.cells.push_back(horizontal ? GridCell{p.x, start.y} : GridCell{start.x, p.y});
    move.counted = to - from + 1;
    return move;
}

std::vector<MarkResult> Board::ApplyMove(const StrokeMove& move, MarkContext& context) {
    std::vector<MarkResult> results;
    // A colour solved inside the line selects the next one and ends the stroke: the rest of
    // the line must not be marked in a colour the player never chose.
    for (const GridCell& c : move.cells) {
        if (!down) break;
        results.push_back(SelectCell(activeColor, c.x, c.y, true, context));
    }
    return results;
}

bool Board::MarkedInStroke(GridCell c) const {
    return std::any_of(gameState.begin(), gameState.end(), [&](const GameState& r) {
        return r.frame == frame && r.x == c.x && r.y == c.y;
    });
}

std::vector<MarkResult> Board::PointerUp(GridCell at, MarkContext& context) {
    const bool open = down;
    if (!open || !at.Inside()) {
        down = false;
        return {};
    }
    if (selectOnUp) {
        down = false;
        return {SelectCell(activeColor, at.x, at.y, true, context)};
    }
    // A quick drag whose first movement already reached its end cell marked only that cell:
    // the release marks the rest of the locked line. Cells this stroke marked already are
    // left alone, so that a settled cell is not turned into an empty mark of the player's.
    std::vector<MarkResult> marks;
    if (dir != 0 && start.Inside())
        for (const GridCell& c : LockedLine(at).cells) {
            if (!down) break;
            if (!MarkedInStroke(c))
                marks.push_back(SelectCell(activeColor, c.x, c.y, true, context));
        }
    down = false;
    return marks;
}

} // namespace game
