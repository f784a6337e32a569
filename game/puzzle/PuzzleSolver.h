#pragma once

#include "game/puzzle/CellDomain.h"
#include "game/puzzle/Clues.h"
#include "game/puzzle/LineSolver.h"
#include "game/puzzle/SolveResult.h"

#include <vector>

namespace game {

// Solves a colour nonogram: line logic to a fixed point, then a search that branches on a cell
// and stops at the second solution, which proves or disproves uniqueness.
class PuzzleSolver {
public:
    explicit PuzzleSolver(const Clues& clues, int searchBudget = 200000);

    SolveResult Solve();

    // Line logic from the given knowledge to a fixed point; false on a contradiction.
    // Counts the sweeps it made in sweeps.
    bool Propagate(std::vector<CellDomain>& cells, int& sweeps);

private:
    bool SolveRow(std::vector<CellDomain>& cells, int y);
    bool SolveColumn(std::vector<CellDomain>& cells, int x);
    void Search(std::vector<CellDomain> cells, SolveResult& result);

    const Clues& clues;
    const int searchBudget;
    LineSolver lineSolver;
    std::vector<const LineRuns*> runs;
    std::vector<CellDomain> line;
    std::vector<char> rowDirty;
    std::vector<char> columnDirty;
};

} // namespace game
