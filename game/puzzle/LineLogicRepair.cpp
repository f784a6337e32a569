#include "game/puzzle/LineLogicRepair.h"

#include "game/puzzle/Clues.h"
#include "game/puzzle/PuzzleSolver.h"

#include <algorithm>
#include <bit>

namespace game {
namespace {

// Open cells tried for a change, spread over the open area; each with every colour line logic
// still allows it.
constexpr std::size_t kTrialCells = 24;

} // namespace

LineLogicRepair::LineLogicRepair(ColorGrid grid) : grid(std::move(grid)) {
    openCells = OpenCellsWith(this->grid.Cells(), domains);
}

int LineLogicRepair::OpenCellsWith(const std::vector<int>& cells,
                                   std::vector<CellDomain>& cellDomains) const {
    const ColorGrid trial(grid.Width(), grid.Height(), grid.Palette(), cells);
    const Clues clues = Clues::FromGrid(trial);
    PuzzleSolver solver(clues);
    cellDomains.assign(cells.size(), FullDomain(clues.ColorCount()));
    int sweeps = 0;
    solver.Propagate(cellDomains, sweeps);
    return static_cast<int>(std::count_if(cellDomains.begin(), cellDomains.end(),
                                          [](CellDomain d) { return !IsDecided(d); }));
}

int LineLogicRepair::NeighboursOfColor(int cell, int color) const {
    const int x = cell % grid.Width(), y = cell / grid.Width();
    int count = 0;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < grid.Width() && ny < grid.Height() &&
            grid.At(nx, ny) == color)
            ++count;
    }
    return count;
}

std::vector<LineLogicRepair::Trial> LineLogicRepair::Trials() const {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(domains.size()); ++i)
        if (!IsDecided(domains[static_cast<std::size_t>(i)])) open.push_back(i);
    // The cells nearest to being decided first, then an even spread of the rest.
    std::stable_sort(open.begin(), open.end(), [&](int a, int b) {
        return std::popcount(domains[static_cast<std::size_t>(a)]) <
               std::popcount(domains[static_cast<std::size_t>(b)]);
    });
    std::vector<Trial> trials;
    const std::size_t picked = std::min(open.size(), kTrialCells);
    for (std::size_t i = 0; i < picked; ++i) {
        const int cell = open[i * open.size() / picked];
        const int own = grid.Cells()[static_cast<std::size_t>(cell)];
        for (int color = -1; color < grid.ColorCount(); ++color) {
            const CellDomain bit = color < 0 ? noColorBit : ColorBit(color);
            if (color != own && (domains[static_cast<std::size_t>(cell)] & bit) != 0)
                trials.push_back({cell, color});
        }
    }
    return trials;
}

bool LineLogicRepair::ChangeOneCell() {
    if (openCells == 0) return false;
    std::vector<int> cells = grid.Cells();
    int bestOpen = openCells, bestNeighbours = -1;
    Trial best{-1, 0};
    std::vector<CellDomain> trialDomains;
    for (const Trial& trial : Trials()) {
        const int own = cells[static_cast<std::size_t>(trial.cell)];
        cells[static_cast<std::size_t>(trial.cell)] = trial.color;
        const int open = OpenCellsWith(cells, trialDomains);
        cells[static_cast<std::size_t>(trial.cell)] = own;
        // Of changes as good, the one that fits its neighbours best keeps the picture's shapes.
        const int neighbours = NeighboursOfColor(trial.cell, trial.color);
        if (open < bestOpen ||
            (open == bestOpen && best.cell >= 0 && neighbours > bestNeighbours)) {
            bestOpen = open;
            bestNeighbours = neighbours;
            best = trial;
        }
    }
    if (best.cell < 0) return false;
    cells[static_cast<std::size_t>(best.cell)] = best.color;
    grid = ColorGrid(grid.Width(), grid.Height(), grid.Palette(), std::move(cells));
    openCells = OpenCellsWith(grid.Cells(), domains);
    ++changes;
    return true;
}

} // namespace game
