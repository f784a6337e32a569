/*
 * Condenses a solver's result into one effort number and places it among four ascending limits to
 * get the grade.
 */
#include "game/puzzle/Difficulty.h"

#include <algorithm>
#include <array>

namespace game {

int Difficulty::Effort(const SolveResult& result, const Clues& clues) {
    const int lineLength = std::max(clues.Width(), clues.Height());
    // Ten passes over lines of 15 with four colours give 30 + 4 = 34, which is grade 4.
    return result.linePasses * lineLength / 5 + std::max(0, clues.ColorCount() - 2) * 2;
}

int Difficulty::Grade(const SolveResult& result, const Clues& clues) {
    if (!result.byLineLogic) return hardest;
    // Upper bounds of effort for grades 1 to 4.
    constexpr std::array<int, 4> gradeLimits{10, 20, 32, 48};
    const int effort = Effort(result, clues);
    // Limits are inclusive: effort 20 is grade 2, 21 is grade 3.
    const auto grade = std::lower_bound(gradeLimits.begin(), gradeLimits.end(), effort);
    return static_cast<int>(grade - gradeLimits.begin()) + 1;
}

} // namespace game
