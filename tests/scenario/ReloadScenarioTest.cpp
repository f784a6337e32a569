/*
 * Restarts a level at two awkward moments, during its win and during its build, and checks that a
 * clean board comes out. Each test writes a dump in the middle of its script as well as the one at
 * the end. The first proves that the restart really came at that moment, the second shows what it
 * led to.
 */
#include "scenario/ScenarioFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The parser throws when the file is missing or empty, so a dump that was not written fails the
// test.
nlohmann::json ReadDump(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Treats 1, -2 and 3 as marks; cells of 0 and -1 are what an untouched page holds.
bool NothingMarked(const nlohmann::json& board) {
    for (const auto& page : board["pages"])
        for (const auto& row : page["cells"])
            for (const auto& state : row)
                if (state == 1 || state == -2 || state == 3) return false;
    return true;
}

// Two clicks, because the replay button asks in a message box before it restarts.
const char* const kRestart = "click UI/topUI/replay\nclick MessageBox/ok\n";

TEST(ReloadScenario, ARestartDuringTheWinRebuildsTheLevelFromScratch) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(9, 2);
    const ScenarioResult opened = RunScenario("wait 3\n", options);
    ASSERT_EQ(opened.status, 0);
    const std::string during = FreshFolder("reload") + "/during.json";
    // With no folder named, the second run gets a fresh one and the profile is written anew, so
    // the taps computed from the first dump meet an untouched board.
    options.dataDir.clear();
    const ScenarioResult run =
        RunScenario("wait 3\n" + SolvingTaps(opened.dump["board"]) + "wait 0.3\ndump " + during +
                        "\n" + kRestart + "wait 4\n",
                    options);
    ASSERT_EQ(run.status, 0);
    EXPECT_GT(ReadDump(during)["board"]["win"].get<float>(), 0.0f);
    const auto& board = run.dump["board"];
    EXPECT_EQ(board["win"], 0.0);
    EXPECT_EQ(board["t"], 0.0);
    EXPECT_TRUE(board["completeColors"].empty());
    EXPECT_TRUE(NothingMarked(board));
    EXPECT_EQ(run.dump["player"]["levels"][0]["count"], 3); // the win stays recorded
}

TEST(ReloadScenario, ARestartDuringABuildWaitsForItAndBuildsOnce) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(108, 5); // 25x25 in 5 colours: over a second to build
    const std::string during = FreshFolder("reload") + "/during.json";
    const ScenarioResult run = RunScenario(
        std::string("wait 1.05\n") + kRestart + "dump " + during + "\nwait 5\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(ReadDump(during)["board"]["loading"].get<bool>())
        << "the restart came during the build";
    const auto& board = run.dump["board"];
    EXPECT_FALSE(board["loading"].get<bool>());
    EXPECT_EQ(board["t"], 0.0);
    // One page for each colour: building twice without clearing would leave more pages than
    // colours.
    EXPECT_EQ(board["pages"].size(), board["colors"].size());
    EXPECT_TRUE(NothingMarked(board));
}

} // namespace
