#pragma once

#include "game/puzzle/ColorGrid.h"

#include <vector>

namespace game {

// Run lengths of one colour along one line, from the line's start (left, or bottom).
using LineRuns = std::vector<int>;

// The clues of every colour page: rows[c][y] and columns[c][x] are the runs of colour c.
class Clues {
public:
    Clues() = default;
    Clues(int width, int height, std::vector<std::vector<LineRuns>> rows,
          std::vector<std::vector<LineRuns>> columns);

    static Clues FromGrid(const ColorGrid& grid);

    int Width() const { return width; }
    int Height() const { return height; }
    int ColorCount() const { return static_cast<int>(rows.size()); }
    const LineRuns& Row(int color, int y) const { return rows[color][y]; }
    const LineRuns& Column(int color, int x) const { return columns[color][x]; }

    // Whether the cell colours (index x + y * width, -1 for none) give exactly these clues.
    bool AreMetBy(const std::vector<int>& cells) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::vector<LineRuns>> rows;
    std::vector<std::vector<LineRuns>> columns;
};

} // namespace game
