/*
 * Derives the row and column clues of each colour from a finished picture, and tests whether other
 * cell colours give the same clues. Both paths take runs from a ColorGrid and reduce them with
 * Lengths, which drops positions and keeps lengths in order. The constructor checks the list
 * sizes, so AreMetBy can index them directly.
 */
#include "game/puzzle/Clues.h"

#include <stdexcept>

namespace game {

namespace {

LineRuns Lengths(const std::vector<Run>& runs) {
    LineRuns lengths;
    for (const Run& run : runs)
        lengths.push_back(run.length);
    return lengths;
}

} // namespace

Clues::Clues(int width, int height, std::vector<std::vector<LineRuns>> rows,
             std::vector<std::vector<LineRuns>> columns)
    : width(width), height(height), rows(std::move(rows)), columns(std::move(columns)) {
    // The parameters of the same names have been moved from by now, so the checks must go through
    // this->.
    if (this->rows.size() != this->columns.size())
        throw std::invalid_argument("rows and columns disagree on the colour count");
    for (std::size_t c = 0; c < this->rows.size(); ++c)
        if (this->rows[c].size() != static_cast<std::size_t>(height) ||
            this->columns[c].size() != static_cast<std::size_t>(width))
            throw std::invalid_argument("clue lists do not match the grid size");
}

Clues Clues::FromGrid(const ColorGrid& grid) {
    std::vector<std::vector<LineRuns>> rows(static_cast<std::size_t>(grid.ColorCount()));
    std::vector<std::vector<LineRuns>> columns(rows.size());
    for (int c = 0; c < grid.ColorCount(); ++c) {
        for (int y = 0; y < grid.Height(); ++y)
            rows[c].push_back(Lengths(grid.RowRuns(c, y)));
        for (int x = 0; x < grid.Width(); ++x)
            columns[c].push_back(Lengths(grid.ColumnRuns(c, x)));
    }
    return Clues(grid.Width(), grid.Height(), std::move(rows), std::move(columns));
}

bool Clues::AreMetBy(const std::vector<int>& cells) const {
    // A wrong cell count is answered with false here; the ColorGrid constructor would throw for
    // it.
    if (cells.size() != static_cast<std::size_t>(width * height)) return false;
    // The candidate has an empty palette, so its own colour count is 0 and the loop below uses the
    // count of these clues.
    const ColorGrid candidate(width, height, {}, cells);
    for (int c = 0; c < ColorCount(); ++c) {
        for (int y = 0; y < height; ++y)
            if (Lengths(candidate.RowRuns(c, y)) != rows[c][y]) return false;
        for (int x = 0; x < width; ++x)
            if (Lengths(candidate.ColumnRuns(c, x)) != columns[c][x]) return false;
    }
    return true;
}

} // namespace game
