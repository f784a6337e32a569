#pragma once

#include "game/puzzle/CellDomain.h"
#include "game/puzzle/ColorGrid.h"

#include <vector>

namespace game {

// Changes as few cells of a level picture as it takes for line logic alone to solve it, and so
// for it to have one solution: each change is the one, among the cells line logic leaves open,
// that leaves the fewest open.
class LineLogicRepair {
public:
    explicit LineLogicRepair(ColorGrid grid);

    const ColorGrid& Grid() const { return grid; }
    // Cells that line logic, from the blank grid, leaves undecided.
    int OpenCells() const { return openCells; }
    int Changes() const { return changes; }
    // Makes one more change; false when no change leaves fewer cells open.
    bool ChangeOneCell();

private:
    struct Trial {
        int cell = 0;
        int color = 0;
    };
    std::vector<Trial> Trials() const;
    // Cells left open by line logic with the grid's cells so; their domains in `domains`.
    int OpenCellsWith(const std::vector<int>& cells, std::vector<CellDomain>& domains) const;
    int NeighboursOfColor(int cell, int color) const;

    ColorGrid grid;
    std::vector<CellDomain> domains;
    int openCells = 0;
    int changes = 0;
};

} // namespace game
