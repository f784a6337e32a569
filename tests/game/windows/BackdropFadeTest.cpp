/*
 * Checks the darkening of the backdrop behind MessageBox and DidYouKnow, which climbs from clear
 * to an alpha of 0.6 over one second of fixed steps. The tests open a window, advance a chosen
 * number of steps and read the alpha. Expected values are computed from the engine's fixed step,
 * so they follow a change of that setting, except where a frame count is matched to sixteen steps.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "game/windows/DidYouKnow.h"
#include "game/windows/MessageBox.h"
#include "game/windows/WindowsFixture.h"

#include <cmath>
#include <vector>

using namespace game;

namespace {

class BackdropFadeTest : public WindowsFixture {
protected:
    // One frame for each fixed step.
    static void RunFixedSteps(int steps) { RunFrames(steps, engine::Time::fixedDeltaTime); }
    static int StepsPerSecond() {
        // Rounded, because the reciprocal of a float step can land just below the whole number and
        // truncation would then lose a step.
        return static_cast<int>(std::lround(1 / engine::Time::fixedDeltaTime));
    }
    // Counts the sequences that belong to this window, so fades of other windows do not disturb
    // the result.
    static size_t FadesRunning(const engine::Component& window) {
        return engine::SequenceRunner::Instance().RunningCount(&window);
    }
};

TEST_F(BackdropFadeTest, BackdropDarkensByFixedStepsOverOneSecond) {
    struct Case {
        int steps;
        float alpha;
    };
    const float perStep = 0.6f / static_cast<float>(StepsPerSecond());
    const std::vector<Case> cases{
        {0, 0},
        {1, perStep},
        {2, 2 * perStep},
        {StepsPerSecond() / 2, 0.3f},
        {StepsPerSecond() - 1, 0.6f - perStep},
    };
    MessageBox& box = *MessageBox::wnd;
    for (const Case& c : cases) {
        // The box is still open from the previous case, so each case relies on Show starting the
        // fade again from clear.
        box.Show("quitgame", true);
        RunFixedSteps(c.steps);
        EXPECT_NEAR(BackdropAlpha(*box.gameObject), c.alpha, 1e-4f) << c.steps << " steps";
    }
}

TEST_F(BackdropFadeTest, FadeEndsAtTheFirstStepThatReachesASecond) {
    DidYouKnow& facts = *DidYouKnow::wnd;
    facts.Show("fact");
    // Two steps beyond a second leave room for rounding in the summed time. The final alpha may
    // accordingly exceed 0.6 by up to one step's share.
    RunFixedSteps(StepsPerSecond() + 2);
    const float last = BackdropAlpha(*facts.gameObject);
    EXPECT_GE(last, 0.6f - 1e-4f);
    EXPECT_LE(last, 0.6f + 0.6f / StepsPerSecond() + 1e-4f);
    EXPECT_EQ(FadesRunning(facts), 0u);
    RunFixedSteps(20);
    // Compared exactly, since a finished fade must not touch the alpha again.
    EXPECT_EQ(BackdropAlpha(*facts.gameObject), last);
}

TEST_F(BackdropFadeTest, ShowingAgainStartsOneFreshFadeFromClear) {
    MessageBox& box = *MessageBox::wnd;
    box.Show("quitgame", true);
    // Ninety steps leave the first fade unfinished, so the second Show has to replace it; two
    // fades running together would darken the backdrop too fast.
    RunFixedSteps(90);
    box.Show("restart", true);
    EXPECT_EQ(BackdropAlpha(*box.gameObject), 0);
    EXPECT_EQ(FadesRunning(box), 1u);
    RunFixedSteps(30);
    EXPECT_NEAR(BackdropAlpha(*box.gameObject), 0.6f * 30 / StepsPerSecond(), 1e-4f);
}

TEST_F(BackdropFadeTest, StepsFollowTheFixedClockNotTheFrames) {
    MessageBox& box = *MessageBox::wnd;
    box.Show("quitgame", true);
    // Four frames of a thirtieth of a second each hold sixteen fixed steps.
    RunFrames(4, 1.0f / 30);
    EXPECT_NEAR(BackdropAlpha(*box.gameObject), 0.6f * 16 / StepsPerSecond(), 1e-4f);
}

} // namespace
