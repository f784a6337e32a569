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

std::optional<MarkResult> Board::PointerUp(GridCell at, MarkContext& context) {
    down = false;
    if (!at.Inside() || !selectOnUp) return std::nullopt;
    return SelectCell(activeColor, at.x, at.y, true, context);
}

} // namespace game
