#pragma once

#include "game/puzzle/ColorGrid.h"

// What a player sees of a level picture apart from its clues: whether its colours are far
// enough apart to tell on a phone, and how much of it is scattered single cells.
struct PictureLooks {
    // Colour buttons and small cells on a phone stay apart from this CIEDE2000 difference on.
    static constexpr double leastColorDifference = 20.0;

    // The two palette entries that look most alike; both -1 for a picture of one colour.
    int closestFirst = -1;
    int closestSecond = -1;
    double closestDifference = 0;
    // Painted cells none of whose four neighbours has their colour.
    int lonelyCells = 0;

    static PictureLooks Of(const game::ColorGrid& grid);

    bool ColorsTooClose() const {
        return closestFirst >= 0 && closestDifference < leastColorDifference;
    }
};
