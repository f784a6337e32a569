#include "game/puzzle/Clues.h"

#include <stdexcept>

namespace game {

namespace {

// Runs of colour along count cells starting at first, stepping by stride.
LineRuns RunsOf(const std::vector<int>& cells, int first, int stride, int count, int color) {
    LineRuns runs;
    int length = 0;
    for (int i = 0; i < count; ++i) {
        if (cells[static_cast<std::size_t>(first + i * stride)] == color) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length > 0) runs.push_back(length);
    return runs;
}

std::vector<std::vector<std::vector<LineRuns>>> CluesOf(const std::vector<int>& cells, int width,
                                                        int height, int colorCount) {
    std::vector<std::vector<LineRuns>> rows(colorCount), columns(colorCount);
    for (int c = 0; c < colorCount; ++c) {
        for (int y = 0; y < height; ++y)
            rows[c].push_back(RunsOf(cells, y * width, 1, width, c));
        for (int x = 0; x < width; ++x)
            columns[c].push_back(RunsOf(cells, x, width, height, c));
    }
    return {std::move(rows), std::move(columns)};
}

} // namespace

Clues::Clues(int width, int height, std::vector<std::vector<LineRuns>> rows,
             std::vector<std::vector<LineRuns>> columns)
    : width(width), height(height), rows(std::move(rows)), columns(std::move(columns)) {
    if (this->rows.size() != this->columns.size())
        throw std::invalid_argument("rows and columns disagree on the colour count");
    for (std::size_t c = 0; c < this->rows.size(); ++c)
        if (this->rows[c].size() != static_cast<std::size_t>(height) ||
            this->columns[c].size() != static_cast<std::size_t>(width))
            throw std::invalid_argument("clue lists do not match the grid size");
}

Clues Clues::FromGrid(const ColorGrid& grid) {
    auto lines = CluesOf(grid.Cells(), grid.Width(), grid.Height(), grid.ColorCount());
    return Clues(grid.Width(), grid.Height(), std::move(lines[0]), std::move(lines[1]));
}

bool Clues::AreMetBy(const std::vector<int>& cells) const {
    if (cells.size() != static_cast<std::size_t>(width * height)) return false;
    const auto lines = CluesOf(cells, width, height, ColorCount());
    return lines[0] == rows && lines[1] == columns;
}

} // namespace game
