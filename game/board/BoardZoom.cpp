#include "game/board/BoardZoom.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kBandMargin = 15; // board units between the farthest clue and the band's edge
constexpr float kLargestBandShare = 0.5f;

// The widths of the clue bands, from the grid's edge outwards, in board units.
float RowBand(const BoardShape& shape) {
    return shape.maxHNums > 0 ? BoardLayout::RowCluesReach(shape.maxHNums) + kBandMargin : 0;
}
float ColumnBand(const BoardShape& shape) {
    return shape.maxVNums > 0 ? BoardLayout::ColumnCluesReach(shape.maxVNums) + kBandMargin : 0;
}

// A position on one axis between two limits. When the grid is larger than its room along the
// axis they keep its edges from leaving gaps; when it is smaller, they keep it wholly in view.
float Within(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

// Cells grow up to a comfortable size, and the clue bands, which grow with them, never take
// more than half the room: the rest stays for the cells.
float BoardZoom::LargestZoom(const Frame& frame) {
    const float cell = BoardLayout::kCell * frame.fit;
    if (cell <= 0) return 1;
    const engine::Vector2 room = frame.room.max - frame.room.min;
    float scale = kLargestCell / BoardLayout::kCell;
    if (const float band = RowBand(frame.shape); band > 0)
        scale = std::min(scale, kLargestBandShare * room.x / band);
    if (const float band = ColumnBand(frame.shape); band > 0)
        scale = std::min(scale, kLargestBandShare * room.y / band);
    return std::max(1.0f, scale / frame.fit);
}

void BoardZoom::ZoomAt(engine::Vector2 focus, float factor, const Frame& frame) {
    const Placement before = Place(frame);
    const float next = std::clamp(zoom * factor, 1.0f, LargestZoom(frame));
    // Nearly back at the whole picture: exactly back, so that it stands as it always did.
    if (next < 1.0001f) {
        Reset();
        return;
    }
    zoom = next;
    const float scale = frame.fit * zoom;
    const engine::Vector2 position = focus - (focus - before.position) * (scale / before.scale);
    pan = Clamped(frame, scale, position) - Centred(frame, scale);
}

void BoardZoom::PanBy(engine::Vector2 delta, const Frame& frame) {
    if (!Zoomed()) return;
    const float scale = frame.fit * zoom;
    const engine::Vector2 position = Centred(frame, scale) + pan + delta;
    pan = Clamped(frame, scale, position) - Centred(frame, scale);
}

void BoardZoom::Reset() {
    zoom = 1;
    pan = {0, 0};
}

// Zoomed, the grid's centre starts where the fit's centring puts it, scaled about the room's
// centre with the board.
engine::Vector2 BoardZoom::Centred(const Frame& frame, float scale) const {
    const engine::Vector2 roomCentre = (frame.room.min + frame.room.max) * 0.5f;
    return roomCentre + (frame.centre - roomCentre) * (scale / frame.fit);
}

// The grid may move until its far edges meet the room's and its near edges meet the pinned
// clue bands.
engine::Vector2 BoardZoom::Clamped(const Frame& frame, float scale,
                                   engine::Vector2 position) const {
    const LayoutBox grid = BoardLayout::Grid(frame.shape);
    const LayoutBox& room = frame.room;
    const float leftmost = room.max.x - grid.max.x * scale;
    const float rightmost = room.min.x + RowBand(frame.shape) * scale - grid.min.x * scale;
    const float lowest = room.min.y - grid.min.y * scale;
    const float highest = room.max.y - ColumnBand(frame.shape) * scale - grid.max.y * scale;
    return {Within(position.x, leftmost, rightmost), Within(position.y, lowest, highest)};
}

bool BoardZoom::Placement::OpensOnCells(engine::Vector2 local) const {
    if (room.Empty()) return true; // unzoomed: the whole grid
    return room.Contains(local) && !rowBand.Contains(local) && !columnBand.Contains(local) &&
           !corner.Contains(local);
}

BoardZoom::Placement BoardZoom::Place(const Frame& frame) const {
    Placement p;
    if (!Zoomed()) {
        p.scale = frame.fit;
        p.position = frame.centre;
        return p;
    }
    p.scale = frame.fit * zoom;
    p.position = Clamped(frame, p.scale, Centred(frame, p.scale) + pan);

    // The room and the grid in board units.
    const LayoutBox room{(frame.room.min - p.position) * (1 / p.scale),
                         (frame.room.max - p.position) * (1 / p.scale)};
    const LayoutBox grid = BoardLayout::Grid(frame.shape);
    const float rowBand = RowBand(frame.shape);
    const float columnBand = ColumnBand(frame.shape);
    p.rowShift = std::max(0.0f, room.min.x - (grid.min.x - rowBand));
    p.columnShift = std::min(0.0f, room.max.y - (grid.max.y + columnBand));

    // The bands' edges on the grid's side, where the grid's view begins.
    const float rowEdge = grid.min.x + p.rowShift;
    const float columnEdge = grid.max.y + p.columnShift;
    p.room = room;
    // A grid smaller than the room leaves room beyond its far edges: the bands end with it.
    p.rowBand = {{room.min.x, std::max(room.min.y, grid.min.y)}, {rowEdge, columnEdge}};
    p.columnBand = {{rowEdge, columnEdge}, {std::min(room.max.x, grid.max.x), room.max.y}};
    p.corner = {{room.min.x, columnEdge}, {rowEdge, room.max.y}};
    p.rowClip = {{std::max(room.min.x, rowEdge - rowBand), room.min.y},
                 {rowEdge, std::min(room.max.y, columnEdge)}};
    p.columnClip = {{std::max(room.min.x, rowEdge), std::max(room.min.y, columnEdge)},
                    {room.max.x, std::min(room.max.y, columnEdge + columnBand)}};
    return p;
}

} // namespace game
