#pragma once

#include "game/board/TutorialStep.h"
#include "game/profile/TutorialProgress.h"

#include <vector>

namespace game {

// The steps of one guided tutorial, in the order they run. The first game has the full script;
// the second game has a shorter one that leaves out the second hint on clue blocks.
class TutorialScript {
public:
    static constexpr int kNotStarted = TutorialProgress::kNotStarted;
    static constexpr int kFinished = TutorialProgress::kFinished;
    static constexpr int kLastStep = TutorialProgress::kLastStep;
    // The colour bar takes colour 0 up to this step and colour 1 at it; after it, no colour.
    static constexpr int kColourChoiceStep = 3;

    static const TutorialScript& Standard();
    static const TutorialScript& SecondGame();
    static const TutorialScript& For(bool secondGame);

    // The step with this number, or null when the script has none.
    const TutorialStep* Step(int number) const;
    const std::vector<TutorialStep>& Steps() const { return steps; }
    // The volume whose first level the script is written for.
    int Volume() const { return volume; }

private:
    TutorialScript(int volume, std::vector<TutorialStep> steps);

    int volume;
    std::vector<TutorialStep> steps;
};

} // namespace game
