// Strokes: a press, its movements and its release, in grid cells.
#include "game/puzzle/Stroke.h"

#include <algorithm>
#include <cstdlib>

namespace game {

bool Stroke::Down(const Board& board) const {
    return down && board.selections == selectionsAtPress;
}

MarkContext Stroke::Marking(MarkContext player) const {
    player.mode = currentMode;
    player.stroke = frame;
    return player;
}

void Stroke::PointerDown(const Board& board, GridCell at, bool secondary) {
    selectOnUp = true;
    currentMode = secondary ? MarkMode::MarkEmpty : mode;
    mistakesOnStart = board.mistakes;
    down = true;
    selectionsAtPress = board.selections;
    start = at;
    dir = 0;
    frame += 1;
}

StrokeMove Stroke::MoveFor(const Board& board, GridCell p) {
    StrokeMove move;
    if (!Down(board)) return move;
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
StrokeMove Stroke::LockedLine(GridCell p) const {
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

std::vector<MarkResult> Stroke::ApplyMove(Board& board, const StrokeMove& move,
                                          const MarkContext& player) {
    std::vector<MarkResult> results;
    // A colour solved inside the line selects the next one and ends the stroke: the rest of
    // the line must not be marked in a colour the player never chose.
    for (const GridCell& c : move.cells) {
        if (!Down(board)) break;
        results.push_back(board.SelectCell(board.activeColor, c.x, c.y, true, Marking(player)));
    }
    return results;
}

std::vector<MarkResult> Stroke::PointerUp(Board& board, GridCell at, const MarkContext& player) {
    const bool open = Down(board);
    if (!open || !at.Inside()) {
        down = false;
        return {};
    }
    if (selectOnUp) {
        down = false;
        return {board.SelectCell(board.activeColor, at.x, at.y, true, Marking(player))};
    }
    // A quick drag whose first movement already reached its end cell marked only that cell:
    // the release marks the rest of the locked line. Cells this stroke marked already are
    // left alone, so that a settled cell is not turned into an empty mark of the player's.
    std::vector<MarkResult> marks;
    if (dir != 0 && start.Inside())
        for (const GridCell& c : LockedLine(at).cells) {
            if (!Down(board)) break;
            if (!board.MarkedInStroke(c, frame))
                marks.push_back(
                    board.SelectCell(board.activeColor, c.x, c.y, true, Marking(player)));
        }
    down = false;
    return marks;
}

std::vector<SavedCell> Stroke::Cancel(Board& board) {
    const bool open = Down(board);
    down = false;
    if (!open) return {};
    return board.TakeBackStroke(frame).saved;
}

} // namespace game
