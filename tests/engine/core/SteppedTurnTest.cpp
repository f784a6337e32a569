#include "engine/core/SteppedTurn.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <set>

namespace engine {
namespace {

// A light of 16 rays turning at 6 degrees a second in about 15 steps a second: the steps fit a
// period whole, so each turn comes round again as the same number, at the speed asked for.
TEST(SteppedTurn, TheStepsOfAPeriodComeRoundExactly) {
    constexpr float kPeriod = 360.0f / 16, kSpeed = 6, kSteps = 15;
    std::set<float> turns;
    float first = 0, later = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const float seconds = static_cast<float>(frame) / 60;
        const float turn = SteppedTurn(seconds, kSpeed, kPeriod, kSteps);
        EXPECT_GE(turn, 0);
        EXPECT_LT(turn, kPeriod);
        turns.insert(turn);
        if (frame == 60) first = turn;
        if (frame == 60 + 225) later = turn; // one period of 3.75 s on
    }
    EXPECT_EQ(turns.size(), 56u) << "22.5 degrees in steps of about 0.4";
    EXPECT_EQ(first, later);
    // Unstepped, a turn is the time's, within one period; backwards, below zero.
    EXPECT_FLOAT_EQ(SteppedTurn(5, kSpeed, kPeriod, 0), 30 - kPeriod);
    EXPECT_FLOAT_EQ(SteppedTurn(5, -kSpeed, kPeriod, 0), kPeriod - 30);
    EXPECT_EQ(SteppedTurn(5, 0, kPeriod, kSteps), 0);
}

TEST(SteppedTurn, AsksForTheFrameOfTheNextStep) {
    Engine::Reset();
    const float step = 22.5f / (6 * 56); // seconds
    SteppedTurn(step * 3.5f, 6, 22.5f, 15);
    EXPECT_NEAR(Engine::SecondsUntilDue(), step * 0.5f, 1e-4f);
    Engine::Reset();
}

} // namespace
} // namespace engine
