#pragma once

#include "game/board/BoardLayout.h"

namespace game {

// The player's zoom and pan of the board. At zoom 1 the board stands where its fit puts it, the
// whole picture in view; zoomed in, the grid is moved by the pan (kept so that no side of the
// grid leaves a gap it need not), and the row and column clue areas, when their place would
// leave the room, are pinned to its left and top edges as bands over the grid, so that the
// clues of the visible rows and columns stay beside them.
class BoardZoom {
public:
    // Root units: 44 CSS pixels on a phone some 375 CSS pixels across, where a finger hits a
    // cell of a large grid.
    static constexpr float kLargestCell = 160;

    // What the board's layout gives the zoom: its shape, its fit and where the fit centres
    // it, and the room it has, in root units.
    struct Frame {
        BoardShape shape;
        float fit = 1;
        engine::Vector2 centre{0, 0}; // the grid's centre at zoom 1
        LayoutBox room;
    };

    // Where the board stands. Zoomed in, the room is split into the grid's view, the band of
    // the row clues along its left edge, the band of the column clues along its top and the
    // corner between them; unzoomed the boxes are empty and the shifts 0. Board units unless
    // named otherwise.
    struct Placement {
        float scale = 1;          // board units to root units
        engine::Vector2 position; // the grid's centre in root units
        float rowShift = 0;       // the row clues moved right, to the room's left edge
        float columnShift = 0;    // the column clues moved down, to the room's top edge
        LayoutBox room;           // the room
        LayoutBox rowBand, columnBand, corner;
        LayoutBox rowClip, columnClip; // where the row and column clues may draw
        // A point where a press marks the cell under it: not on a band nor outside the room.
        bool OpensOnCells(engine::Vector2 local) const;
    };

    float zoom = 1;
    engine::Vector2 pan{0, 0}; // root units, from where the zoom's own centring puts the grid

    bool Zoomed() const { return zoom > 1; }
    static float LargestZoom(const Frame& frame);
    // Zooms by a factor around a point in root units that stays where it is.
    void ZoomAt(engine::Vector2 focus, float factor, const Frame& frame);
    void PanBy(engine::Vector2 delta, const Frame& frame);
    void Reset();
    Placement Place(const Frame& frame) const;

private:
    engine::Vector2 Centred(const Frame& frame, float scale) const;
    engine::Vector2 Clamped(const Frame& frame, float scale, engine::Vector2 position) const;
};

} // namespace game
