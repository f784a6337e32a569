#pragma once

#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/PictureLooks.h"
#include "game/puzzle/SolveResult.h"

namespace game {

// Whether a level picture is a fair puzzle: within the game's size and colour limits, with one
// solution, and with colours a phone keeps apart and the white board does not hide. The level
// validator judges the shipped levels by it and the importer every picture it keeps.
struct LevelFairness {
    static constexpr int maxSide = 25;
    static constexpr int maxColors = 6;
    static constexpr int defaultSearchBudget = 200000;

    enum class Flaw { None, Size, ColorCount, NoUniqueSolution, ColorsTooClose, TooPale };

    Flaw flaw = Flaw::None;
    // Filled once the size and colour count are within the limits.
    bool solved = false;
    SolveResult result;
    int grade = 0;
    PictureLooks looks;

    // searchBudget bounds the guesses of the search past line logic (PuzzleSolver's).
    static LevelFairness Of(const ColorGrid& grid, int searchBudget = defaultSearchBudget);

    bool IsFair() const { return flaw == Flaw::None; }
};

} // namespace game
