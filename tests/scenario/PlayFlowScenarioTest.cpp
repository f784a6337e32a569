#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(PlayFlow, ALevelFromItsFirstFrameToTheWin) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("playflow");
    options.profile = FinishedTutorialProfile();
    // The board slides in for a second after its build; the clock runs only once it is in place.
    const ScenarioResult arriving = RunScenario("wait 2.5\n", options);
    ASSERT_EQ(arriving.status, 0);
    const auto& before = arriving.dump["board"];
    EXPECT_EQ(before["t"], 0.0);
    // The build and the slide take most of the 2.5 s; only the time in place is counted.
    EXPECT_GT(before["time"].get<float>(), 0.0f);
    EXPECT_LT(before["time"].get<float>(), 1.5f);

    const ScenarioResult run =
        RunScenario("wait 2.5\n" + SolvingTaps(before) + "wait 0.5\n", options);
    ASSERT_EQ(run.status, 0);
    const auto& board = run.dump["board"];
    const auto& player = run.dump["player"];
    EXPECT_EQ(board["completeColors"].size(), board["colors"].size());
    EXPECT_GT(board["win"].get<float>(), 0.0f);
    ASSERT_EQ(player["levels"].size(), 1u);
    const auto& record = player["levels"][0];
    EXPECT_EQ(record["id"], "1_1");
    EXPECT_EQ(record["count"], 3);
    EXPECT_EQ(record["mistakes"], 0);
    EXPECT_EQ(record["time"], static_cast<int>(board["time"].get<float>()));
    EXPECT_EQ(player["score"], 3);
    EXPECT_TRUE(player["levelComplete"].get<bool>());
    // The first level has no fact text: only the centre continue button leads on.
    const auto& display = board["winDisplay"];
    EXPECT_TRUE(display["continueButton"].get<bool>());
    EXPECT_FALSE(display["continueRightButton"].get<bool>());
    EXPECT_FALSE(display["didYouKnowButton"].get<bool>());
    EXPECT_EQ(display["levelTitle"], "Snail");
    EXPECT_EQ(display["stars"], 3);
    const auto& sfx = run.dump["audio"]["sfx"];
    EXPECT_NE(std::find(sfx.begin(), sfx.end(), "win"), sfx.end());
}

TEST(PlayFlow, TheClockStopsWhileAWindowPausesTheGame) {
    const ScenarioResult run = RunScenario("wait 2\nkey escape\nwait 3\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_TRUE(run.dump["player"]["pause"].get<bool>());
    // About a second of play before the question: the three seconds after it are not counted.
    EXPECT_LT(run.dump["board"]["time"].get<float>(), 1.5f);
}

} // namespace
