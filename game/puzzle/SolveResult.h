#pragma once

#include <vector>

namespace game {

// What the solver found out about a puzzle.
struct SolveResult {
    enum class Outcome { NoSolution, Unique, Multiple, GaveUp };

    Outcome outcome = Outcome::NoSolution;
    // Line logic alone, from the blank grid, settled every cell.
    bool byLineLogic = false;
    // Sweeps over the changed rows and columns until line logic stopped (from the blank grid).
    int linePasses = 0;
    // Guesses tried by the search after line logic stopped.
    int searchNodes = 0;
    // Up to two solutions found, as cell colours (x + y * width, -1 for none).
    std::vector<std::vector<int>> solutions;
};

} // namespace game
