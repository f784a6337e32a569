#include "game/puzzle/LevelFairness.h"

#include "game/puzzle/Clues.h"
#include "game/puzzle/Difficulty.h"
#include "game/puzzle/PuzzleSolver.h"

namespace game {

LevelFairness LevelFairness::Of(const ColorGrid& grid, int searchBudget) {
    LevelFairness fairness;
    if (grid.Width() < 1 || grid.Height() < 1 || grid.Width() > maxSide ||
        grid.Height() > maxSide) {
        fairness.flaw = Flaw::Size;
        return fairness;
    }
    if (grid.ColorCount() < 1 || grid.ColorCount() > maxColors) {
        fairness.flaw = Flaw::ColorCount;
        return fairness;
    }
    fairness.looks = PictureLooks::Of(grid);
    const Clues clues = Clues::FromGrid(grid);
    PuzzleSolver solver(clues, searchBudget);
    fairness.result = solver.Solve();
    fairness.solved = true;
    fairness.grade = Difficulty::Grade(fairness.result, clues);
    if (fairness.result.outcome != SolveResult::Outcome::Unique)
        fairness.flaw = Flaw::NoUniqueSolution;
    else if (fairness.looks.ColorsTooClose())
        fairness.flaw = Flaw::ColorsTooClose;
    else if (fairness.looks.TooPale())
        fairness.flaw = Flaw::TooPale;
    return fairness;
}

} // namespace game
