#include "game/puzzle/LineSolver.h"

#include <algorithm>

namespace game {

// A state (i, j) means: cells before i are laid out with the first j runs, and a run may start
// at cell i. From it, cell i is left empty, or run j covers cells i .. i + run - 1 followed by an
// empty cell (or the line's end).
bool LineSolver::NarrowColor(const LineRuns& runs, int color, std::span<CellDomain> cells) {
    const int n = static_cast<int>(cells.size());
    const int m = static_cast<int>(runs.size());
    const CellDomain bit = ColorBit(color);
    const auto state = [m](int i, int j) { return static_cast<std::size_t>(i * (m + 1) + j); };
    const auto canFill = [&](int i) { return (cells[i] & bit) != 0; };
    const auto canSkip = [&](int i) { return (cells[i] & ~bit) != 0; };

    blockedBefore.assign(static_cast<std::size_t>(n + 1), 0);
    for (int i = 0; i < n; ++i)
        blockedBefore[i + 1] = blockedBefore[i] + (canFill(i) ? 0 : 1);
    // Run j fits at start and may be followed by its gap; returns the state after it, or -1.
    const auto runEnd = [&](int start, int j) {
        const int end = start + runs[j];
        if (end > n || blockedBefore[end] != blockedBefore[start]) return -1;
        if (end == n) return n;
        return canSkip(end) ? end + 1 : -1;
    };

    reachedFromStart.assign(state(n, m) + 1, 0);
    reachedFromStart[state(0, 0)] = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= m; ++j) {
            if (!reachedFromStart[state(i, j)]) continue;
            if (canSkip(i)) reachedFromStart[state(i + 1, j)] = 1;
            if (j < m) {
                const int next = runEnd(i, j);
                if (next >= 0) reachedFromStart[state(next, j + 1)] = 1;
            }
        }
    if (!reachedFromStart[state(n, m)]) return false;

    reachesEnd.assign(state(n, m) + 1, 0);
    reachesEnd[state(n, m)] = 1;
    for (int i = n - 1; i >= 0; --i)
        for (int j = m; j >= 0; --j) {
            bool reaches = canSkip(i) && reachesEnd[state(i + 1, j)];
            if (!reaches && j < m) {
                const int next = runEnd(i, j);
                reaches = next >= 0 && reachesEnd[state(next, j + 1)];
            }
            reachesEnd[state(i, j)] = reaches;
        }

    fillMarks.assign(static_cast<std::size_t>(n + 1), 0);
    canBeEmpty.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= m; ++j) {
            if (!reachedFromStart[state(i, j)]) continue;
            if (canSkip(i) && reachesEnd[state(i + 1, j)]) canBeEmpty[i] = 1;
            if (j == m) continue;
            const int next = runEnd(i, j);
            if (next < 0 || !reachesEnd[state(next, j + 1)]) continue;
            ++fillMarks[i];
            --fillMarks[i + runs[j]];
            if (next > i + runs[j]) canBeEmpty[i + runs[j]] = 1;
        }

    int covering = 0;
    for (int i = 0; i < n; ++i) {
        covering += fillMarks[i];
        if (covering == 0) cells[i] &= ~bit;
        if (!canBeEmpty[i]) cells[i] &= bit;
        if (cells[i] == 0) return false;
    }
    return true;
}

bool LineSolver::Solve(const std::vector<const LineRuns*>& runsPerColor,
                       std::span<CellDomain> cells) {
    // Settling one colour can settle another, so repeat until the line stops changing.
    std::vector<CellDomain> before;
    do {
        before.assign(cells.begin(), cells.end());
        for (std::size_t c = 0; c < runsPerColor.size(); ++c)
            if (!NarrowColor(*runsPerColor[c], static_cast<int>(c), cells)) return false;
    } while (!std::equal(before.begin(), before.end(), cells.begin()));
    return true;
}

} // namespace game
