#pragma once

#include "engine/core/Math.h"

namespace game {

// Where the board stands on the screen. Board units: one cell is 100, the origin is the grid's
// centre, y up; root units: the screen's, origin at its centre. The board is drawn at a scale
// (board units to root units) around a position (the grid's centre in root units).
struct BoardShape {
    int w = 0;
    int h = 0;
    int maxHNums = 0; // most clue numbers beside one row
    int maxVNums = 0; // most clue numbers above one column
};

struct LayoutBox {
    engine::Vector2 min{0, 0};
    engine::Vector2 max{0, 0};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(engine::Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Sharing some area: boxes that only touch do not overlap.
    bool Overlaps(const LayoutBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    bool Inside(const LayoutBox& outer) const {
        return min.x >= outer.min.x && max.x <= outer.max.x && min.y >= outer.min.y &&
               max.y <= outer.max.y;
    }
    // This box, in board units, where a board at `scale` around `position` draws it.
    LayoutBox Placed(float scale, engine::Vector2 position) const {
        return {position + min * scale, position + max * scale};
    }
};

namespace BoardLayout {

// A cell's side; its centre stands half a cell in from its edges.
inline constexpr float kCell = 100;
inline constexpr float kHalfCell = kCell / 2;
// The clue numbers: the nearest stands this far from the grid's edge, the next ones a step
// farther each.
inline constexpr float kFirstNumberGap = 100;
inline constexpr float kRowNumberStep = 85;
inline constexpr float kColumnNumberStep = 90;

// How far the clue numbers reach from the grid's edge, in board units: the row numbers stand
// 85 apart from 100 left of the edge, the column numbers 90 apart from 100 above it, each in a
// box 90 wide and 100 high.
float RowCluesReach(int maxHNums);
float ColumnCluesReach(int maxVNums);

// The boxes of the grid and of every clue number beside its rows and above its columns.
LayoutBox Grid(const BoardShape& shape);
LayoutBox RowClues(const BoardShape& shape);    // empty without row clues
LayoutBox ColumnClues(const BoardShape& shape); // empty without column clues

// The room the in-game bar leaves the board, in root units.
LayoutBox FreeArea(engine::Vector2 screen, engine::Vector2 keepClear);

// The scale that shows the whole picture: the grid and its clue areas fitted into the room
// (a picture of fewer than 10 cells laid out as if it had 10), never above 1, and lowered
// further where a clue number would still reach out of the room. `win` (0..1) is the win
// sequence, during which the clue areas count less and less.
float Fit(const BoardShape& shape, engine::Vector2 screen, engine::Vector2 keepClear, float win);

// The grid's centre at a scale: moved right and down so that the grid and its clue areas
// together stand centred.
engine::Vector2 Centring(const BoardShape& shape, float scale, float win);

} // namespace BoardLayout

} // namespace game
