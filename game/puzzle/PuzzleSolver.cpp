/*
 * Solves the puzzle by narrowing the set of colours each cell may still take. Propagate alternates
 * between changed rows and changed columns until nothing moves, and Search guesses a cell and
 * propagates again, recursively. The scratch members runs, line, rowDirty and columnDirty are
 * shared by every level of the recursion; this works because Propagate refills them and nothing
 * reads them after it returns, while each level of Search owns its grid.
 */
#include "game/puzzle/PuzzleSolver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace game {

PuzzleSolver::PuzzleSolver(const Clues& clues, int searchBudget)
    : clues(clues), searchBudget(searchBudget) {
    if (clues.ColorCount() > maxDomainColors)
        throw std::invalid_argument("too many colours for the solver");
}

// Works on a copy of the row, so a contradiction here leaves cells untouched. Only a cell that
// really changed marks its column for another look.
bool PuzzleSolver::SolveRow(std::vector<CellDomain>& cells, int y) {
    const int width = clues.Width();
    runs.clear();
    for (int c = 0; c < clues.ColorCount(); ++c)
        runs.push_back(&clues.Row(c, y));
    line.assign(cells.begin() + y * width, cells.begin() + (y + 1) * width);
    if (!lineSolver.Solve(runs, line)) return false;
    for (int x = 0; x < width; ++x) {
        CellDomain& cell = cells[static_cast<std::size_t>(y * width + x)];
        if (cell == line[x]) continue;
        cell = line[x];
        columnDirty[x] = 1;
    }
    return true;
}

bool PuzzleSolver::SolveColumn(std::vector<CellDomain>& cells, int x) {
    const int width = clues.Width();
    const int height = clues.Height();
    runs.clear();
    for (int c = 0; c < clues.ColorCount(); ++c)
        runs.push_back(&clues.Column(c, x));
    // A column is not contiguous in the row-major grid, so it is gathered cell by cell and written
    // back the same way.
    line.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        line[y] = cells[static_cast<std::size_t>(y * width + x)];
    if (!lineSolver.Solve(runs, line)) return false;
    for (int y = 0; y < height; ++y) {
        CellDomain& cell = cells[static_cast<std::size_t>(y * width + x)];
        if (cell == line[y]) continue;
        cell = line[y];
        rowDirty[y] = 1;
    }
    return true;
}

bool PuzzleSolver::Propagate(std::vector<CellDomain>& cells, int& sweeps) {
    // The caller may have changed a cell anywhere, so every line starts dirty.
    rowDirty.assign(static_cast<std::size_t>(clues.Height()), 1);
    columnDirty.assign(static_cast<std::size_t>(clues.Width()), 1);
    sweeps = 0;
    bool anyDirty = true;
    while (anyDirty) {
        ++sweeps;
        for (int y = 0; y < clues.Height(); ++y) {
            if (!rowDirty[y]) continue;
            // Cleared before solving; a later column change can set it again for the next sweep.
            rowDirty[y] = 0;
            if (!SolveRow(cells, y)) return false;
        }
        for (int x = 0; x < clues.Width(); ++x) {
            if (!columnDirty[x]) continue;
            columnDirty[x] = 0;
            if (!SolveColumn(cells, x)) return false;
        }
        // The column loop has just cleared every column flag and SolveColumn sets only row flags,
        // so the rows alone tell whether work remains.
        anyDirty = std::find(rowDirty.begin(), rowDirty.end(), 1) != rowDirty.end();
    }
    return true;
}

SolveResult PuzzleSolver::Solve() {
    SolveResult result;
    std::vector<CellDomain> cells(static_cast<std::size_t>(clues.Width() * clues.Height()),
                                  FullDomain(clues.ColorCount()));
    if (!Propagate(cells, result.linePasses)) {
        result.outcome = SolveResult::Outcome::NoSolution;
        return result;
    }
    // Must be read before the grid is moved into Search.
    result.byLineLogic = std::all_of(cells.begin(), cells.end(), IsDecided);
    Search(std::move(cells), result);
    // Search sets GaveUp when the budget runs out, even with one solution found, since uniqueness
    // is then unproven.
    if (result.outcome != SolveResult::Outcome::GaveUp) {
        switch (result.solutions.size()) {
        case 0:
            result.outcome = SolveResult::Outcome::NoSolution;
            break;
        case 1:
            result.outcome = SolveResult::Outcome::Unique;
            break;
        default:
            result.outcome = SolveResult::Outcome::Multiple;
            break;
        }
    }
    if (result.outcome != SolveResult::Outcome::Unique) result.byLineLogic = false;
    return result;
}

// Cells arrive at a line-logic fixed point without contradiction.
void PuzzleSolver::Search(std::vector<CellDomain> cells, SolveResult& result) {
    // Branch on the open cell with the fewest choices: each wrong guess dies sooner.
    int branchCell = -1;
    int fewestChoices = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int choices = std::popcount(cells[i]);
        if (choices > 1 && (branchCell < 0 || choices < fewestChoices)) {
            branchCell = static_cast<int>(i);
            fewestChoices = choices;
        }
    }
    if (branchCell < 0) {
        std::vector<int> solution;
        for (CellDomain cell : cells)
            solution.push_back(DecidedColor(cell));
        // Line logic checks every clue of every line, so a fully decided grid meets them all.
        result.solutions.push_back(std::move(solution));
        return;
    }
    // Tries the choices from the lowest bit up: 0110 gives the guess 0010, then rest becomes 0100,
    // then 0. Two solutions already settle the outcome, so the loop ends there before the budget
    // is looked at.
    for (CellDomain rest = cells[branchCell]; rest != 0 && result.solutions.size() < 2;
         rest &= rest - 1) {
        if (result.searchNodes >= searchBudget) {
            result.outcome = SolveResult::Outcome::GaveUp;
            return;
        }
        ++result.searchNodes;
        // Each guess starts from the same grid, so a failed one leaves no trace in the next.
        std::vector<CellDomain> guess = cells;
        guess[branchCell] = rest & (~rest + 1);
        // Discarded, because linePasses counts only the sweeps from the blank grid.
        int sweeps = 0;
        if (Propagate(guess, sweeps)) Search(std::move(guess), result);
        if (result.outcome == SolveResult::Outcome::GaveUp) return;
    }
}

} // namespace game
