#pragma once

#include "game/puzzle/Board.h"
#include "game/puzzle/MarkMode.h"

#include <vector>

namespace game {

// The cells one pointer movement marks, in order, and the length a locked stroke counts.
struct StrokeMove {
    std::vector<GridCell> cells;
    int counted = 0; // 0 while the stroke's direction is undecided
};

// The stroke in progress, kept apart from the puzzle it marks: a press fixes its mode, its first
// decided movement locks it to a row or a column, and its movements and its release name the
// cells to mark. A colour selected while it is down, by the player or by a colour solved inside
// it, ends it.
class Stroke {
public:
    MarkMode mode = MarkMode::Paint;        // chosen in the bar
    MarkMode currentMode = MarkMode::Paint; // the stroke's: the secondary button marks empty
    GridCell start;
    int dir = 0; // 0 undecided, 1 horizontal, -1 vertical
    bool selectOnUp = false;
    int mistakesOnStart = 0;
    int frame = 0; // stroke counter: the number of the stroke in progress, or of the last one

    void PointerDown(const Board& board, GridCell at, bool secondary);
    StrokeMove MoveFor(const Board& board, GridCell at);
    std::vector<MarkResult> ApplyMove(Board& board, const StrokeMove& move,
                                      const MarkContext& player);
    // Ends the stroke: marks a tap's cell, or a locked stroke's line up to the release point.
    std::vector<MarkResult> PointerUp(Board& board, GridCell at, const MarkContext& player);
    // Ends the stroke and takes back the cells it marked; what the saved board must forget.
    std::vector<SavedCell> Cancel(Board& board);

    // Pressed, and no colour selected since.
    bool Down(const Board& board) const;
    bool MadeMistake(const Board& board) const { return board.mistakes != mistakesOnStart; }
    // A mark of this stroke: its mode and number with the player's side.
    MarkContext Marking(MarkContext player) const;

private:
    StrokeMove LockedLine(GridCell at) const;

    bool down = false;
    int selectionsAtPress = 0;
};

} // namespace game
