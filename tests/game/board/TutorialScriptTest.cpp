/*
 * Checks the two tutorial scripts as plain data and the hand's movement as a plain function,
 * without opening a board. The script tests follow the link from each step to the next and compare
 * each highlight box with the cells it has to frame. The hand test passes a step, a position and
 * times to TutorialHand::Next and compares the position that comes back, so no case depends on an
 * earlier one.
 */
#include "game/board/TutorialScript.h"

#include "game/board/TutorialHand.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace game;

namespace {

// With 100 units to a cell, the board reaches from -500 to 500 on both axes.
constexpr int kSide = 10; // both scripts are written for a 10 x 10 first level

// Keeps the order in which the script stores its steps, so a comparison with a list also checks
// the order.
std::vector<int> Numbers(const TutorialScript& script) {
    std::vector<int> numbers;
    for (const TutorialStep& s : script.Steps())
        numbers.push_back(s.number);
    return numbers;
}

// The centre of a grid cell in board units: the origin is the board's centre.
engine::Vector2 CellCentre(TutorialStep::GridCell c) {
    // Cell (0, 0) gives (-450, -450) and cell (9, 9) gives (450, 450).
    return {100.0f * c.x - 50.0f * kSide + 50, 100.0f * c.y - 50.0f * kSide + 50};
}

TEST(TutorialScript, EachScriptRunsItsStepsInOrderAndEndsAtTheLastOne) {
    struct Case {
        const TutorialScript& script;
        std::vector<int> steps;
        int volume;
    };
    // The second script goes from step 5 straight to step 8, so a step's number is not its
    // position in the list.
    for (const Case& c : {Case{TutorialScript::Standard(), {1, 2, 3, 4, 5, 6, 7, 8}, 1},
                          Case{TutorialScript::SecondGame(), {1, 2, 3, 4, 5, 8}, 1000}}) {
        EXPECT_EQ(Numbers(c.script), c.steps);
        EXPECT_EQ(c.script.Volume(), c.volume);
        const auto& steps = c.script.Steps();
        // Stops before the last step, whose link leads to kFinished instead of to another step.
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            EXPECT_EQ(steps[i].next, steps[i + 1].number) << "step " << steps[i].number;
        EXPECT_EQ(steps.back().next, TutorialScript::kFinished);
        EXPECT_EQ(steps.back().advance, TutorialStep::Advance::Press);
        EXPECT_TRUE(steps.front().newCellList && steps.front().showFrame && steps.front().showHand);
        // Looking up a number that the script does not have gives null, as step 6 does in the
        // second game.
        EXPECT_EQ(c.script.Step(6) != nullptr, c.volume == 1);
    }
    // Compares addresses: For has to return the very same script objects, not equal copies.
    EXPECT_EQ(&TutorialScript::For(true), &TutorialScript::SecondGame());
    EXPECT_EQ(&TutorialScript::For(false), &TutorialScript::Standard());
}

// The highlight frames the cells a step lets the player mark, and stays on the grid.
TEST(TutorialScript, TheHighlightFramesTheCellsOfItsStep) {
    for (const TutorialScript* script :
         {&TutorialScript::Standard(), &TutorialScript::SecondGame()})
        for (const TutorialStep& step : script->Steps()) {
            // A step without cells has nothing to frame, so its highlight is not examined here.
            if (step.cells.empty()) continue;
            ASSERT_TRUE(step.highlight) << "step " << step.number;
            const TutorialStep::Box& box = *step.highlight;
            // The box's position is its centre, so its edges lie half the size away on each side.
            const engine::Vector2 low = box.position - box.size * 0.5f;
            const engine::Vector2 high = box.position + box.size * 0.5f;
            EXPECT_GE(low.x, -50 * kSide) << "step " << step.number;
            EXPECT_GE(low.y, -50 * kSide) << "step " << step.number;
            EXPECT_LE(high.x, 50 * kSide) << "step " << step.number;
            EXPECT_LE(high.y, 50 * kSide) << "step " << step.number;
            for (const TutorialStep::GridCell& c : step.cells) {
                const engine::Vector2 p = CellCentre(c);
                // A cell reaches 50 units from its centre. Cell (0, 0) therefore needs a box that
                // covers -500 to -400 on both axes.
                EXPECT_TRUE(p.x - 50 >= low.x && p.x + 50 <= high.x && p.y - 50 >= low.y &&
                            p.y + 50 <= high.y)
                    << "step " << step.number << " cell " << c.x << "," << c.y;
            }
        }
}

TEST(TutorialHand, MovesAsItsStepSays) {
    TutorialStep right;
    right.motion = TutorialStep::Motion::SlideRight;
    right.motionOrigin = {-450, -500};
    right.motionLimit = 500;
    TutorialStep down;
    down.motion = TutorialStep::Motion::SlideDown;
    down.motionOrigin = {320, 500};
    down.motionLimit = -500;
    TutorialStep bob;
    bob.motion = TutorialStep::Motion::Bob;
    bob.motionOrigin = {100, -80};
    TutorialStep still;

    struct Case {
        const char* what;
        const TutorialStep& step;
        engine::Vector2 from;
        bool held;
        float dt, fixedTime;
        engine::Vector2 expected;
    };
    // The offset of the bob at time 0.3: 20 * sin(1.5) + 50 is about 69.95, so the hand is
    // expected near (169.95, -149.95), whatever position it came from.
    const float c = 20 * std::sin(5 * 0.3f) + 50;
    // Slides run at 300 units a second. To the right, 0.5 s adds 150: 350 becomes 500, which is
    // still allowed, while 450 would become 600 and goes back to the start at -450. Downwards, 0.1
    // s takes off 30: -490 would become -520, past the limit of -500, so the hand returns to 500.
    const Case cases[] = {
        {"slides right", right, {-450, -500}, false, 0.5f, 0, {-300, -500}},
        {"starts again past its limit", right, {450, -500}, false, 0.5f, 0, {-450, -500}},
        {"reaches its limit", right, {350, -500}, false, 0.5f, 0, {500, -500}},
        {"waits at its start while held", right, {100, -500}, true, 0.5f, 0, {-450, -500}},
        {"slides down", down, {320, 500}, false, 0.1f, 0, {320, 470}},
        {"starts again below its limit", down, {320, -490}, false, 0.1f, 0, {320, 500}},
        {"waits at the top while held", down, {320, 0}, true, 0.1f, 0, {320, 500}},
        {"bobs towards its centre", bob, {0, 0}, false, 0.1f, 0.3f, {c + 100, -80 - c}},
        {"bobs while held too", bob, {0, 0}, true, 0.1f, 0.3f, {c + 100, -80 - c}},
        {"stays without a motion", still, {7, 8}, false, 0.1f, 0.3f, {7, 8}},
    };
    for (const Case& k : cases) {
        const engine::Vector2 at = TutorialHand::Next(k.step, k.from, k.held, k.dt, k.fixedTime);
        EXPECT_NEAR(at.x, k.expected.x, 1e-3f) << k.what;
        EXPECT_NEAR(at.y, k.expected.y, 1e-3f) << k.what;
    }
}

} // namespace
