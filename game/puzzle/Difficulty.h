#pragma once

#include "game/puzzle/Clues.h"
#include "game/puzzle/SolveResult.h"

namespace game {

// A rough grade of how hard a unique puzzle is, 1 (easiest) to 5: line-logic sweeps weighted by
// the line length, nudged up for many colours; a puzzle that needs guessing is always 5.
class Difficulty {
public:
    static constexpr int hardest = 5;

    static int Effort(const SolveResult& result, const Clues& clues);
    static int Grade(const SolveResult& result, const Clues& clues);
};

} // namespace game
