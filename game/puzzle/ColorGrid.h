#pragma once

#include "game/puzzle/Run.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A level picture reduced to what the puzzle needs: the palette of its fully opaque colours in
// order of first appearance (bottom row first, left to right) and each cell's colour id, -1 for
// an empty cell. Cell (x, y) counts y from the bottom row.
class ColorGrid {
public:
    enum class RowOrder { TopFirst, BottomFirst };

    ColorGrid() = default;
    ColorGrid(int width, int height, std::vector<Rgba> palette, std::vector<int> cells);

    // pixels holds width * height RGBA quadruples in the given row order.
    static ColorGrid FromRgba(int width, int height, std::span<const std::uint8_t> pixels,
                              RowOrder order);

    int Width() const { return width; }
    int Height() const { return height; }
    int ColorCount() const { return static_cast<int>(palette.size()); }
    const std::vector<Rgba>& Palette() const { return palette; }
    int At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
    const std::vector<int>& Cells() const { return cells; }

    // The runs of colour in row y, from the left, and in column x, from the bottom.
    std::vector<Run> RowRuns(int color, int y) const;
    std::vector<Run> ColumnRuns(int color, int x) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba> palette;
    std::vector<int> cells;
};

} // namespace game
