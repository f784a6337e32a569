#pragma once

#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/PicturePalette.h"
#include "game/puzzle/PictureSample.h"

namespace game {

struct GridSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const GridSize&, const GridSize&) = default;
};

// The grid of a picture with this many cells along its longer side, in the picture's shape.
GridSize FitGrid(int width, int height, int longSide);

// The cells of a picture in a grid of this size, in at most `colors` of its palette's colours:
// each cell takes what most of the pixels it covers show (a colour, or empty), and in a
// photograph a lone speck takes the colour around it.
ColorGrid PictureCells(const PictureSample& sample, const PicturePalette& palette, GridSize size,
                       int colors);

// The pixels of a level picture of the grid, top row first: each cell an opaque pixel of its
// colour, an empty cell a transparent one.
std::vector<std::uint8_t> LevelPixels(const ColorGrid& grid);

} // namespace game
