/*
 * Turns RGBA pixels into small colour ids and finds the runs of one colour along a row or column.
 * FromRgba fills the palette and the cells in one pass and hands both to the constructor, which
 * insists on width * height cells. The two run methods share RunsAlong and differ only in which
 * coordinate moves.
 */
#include "game/puzzle/ColorGrid.h"

#include <algorithm>
#include <stdexcept>

namespace game {

ColorGrid::ColorGrid(int width, int height, std::vector<Rgba> palette, std::vector<int> cells)
    : width(width), height(height), palette(std::move(palette)), cells(std::move(cells)) {
    if (width < 0 || height < 0 || this->cells.size() != static_cast<std::size_t>(width * height))
        throw std::invalid_argument("cell count does not match the grid size");
}

ColorGrid ColorGrid::FromRgba(int width, int height, std::span<const std::uint8_t> pixels,
                              RowOrder order) {
    if (width < 0 || height < 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("pixel count does not match the picture size");
    std::vector<Rgba> palette;
    std::vector<int> cells(static_cast<std::size_t>(width * height), -1);
    for (int y = 0; y < height; ++y) {
        // Row 0 is the bottom one: in a top-first picture of height 10, y = 0 reads source row 9.
        // Looping over y gives the same colour ids for either row order.
        const int sourceRow = order == RowOrder::BottomFirst ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(sourceRow) * width + x) * 4];
            if (p[3] != 255) continue; // only fully opaque pixels are cells of a colour
            const Rgba color{p[0], p[1], p[2], p[3]};
            auto found = std::find(palette.begin(), palette.end(), color);
            // insert returns the new element's position, which keeps found valid even when the
            // palette reallocates.
            if (found == palette.end()) found = palette.insert(palette.end(), color);
            cells[static_cast<std::size_t>(y * width + x)] =
                static_cast<int>(found - palette.begin());
        }
    }
    return ColorGrid(width, height, std::move(palette), std::move(cells));
}

std::vector<Run> ColorGrid::RowRuns(int color, int y) const {
    return RunsAlong(width, [&](int x) { return At(x, y) == color; });
}

std::vector<Run> ColorGrid::ColumnRuns(int color, int x) const {
    return RunsAlong(height, [&](int y) { return At(x, y) == color; });
}

} // namespace game
