#pragma once

#include "game/puzzle/CellDomain.h"
#include "game/puzzle/Clues.h"

#include <span>
#include <vector>

namespace game {

// Narrows the cells of one row or column by line logic: for every colour page, a cell keeps a
// choice only when some placement of that page's runs, consistent with what is known, allows it.
class LineSolver {
public:
    // runsPerColor[c] are the runs of colour c along the line. Returns false when no placement
    // fits (a contradiction); cells are then left in an unspecified narrowed state.
    bool Solve(const std::vector<const LineRuns*>& runsPerColor, std::span<CellDomain> cells);

    // One colour page alone: a cell may be the colour or not, as the placements of runs allow.
    bool NarrowColor(const LineRuns& runs, int color, std::span<CellDomain> cells);

private:
    // Scratch tables reused between lines: reachability of (cell, runs placed) states.
    std::vector<char> reachedFromStart;
    std::vector<char> reachesEnd;
    std::vector<int> blockedBefore;
    std::vector<int> fillMarks;
    std::vector<char> canBeEmpty;
};

} // namespace game
