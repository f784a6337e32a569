// Profiles whose values no game would write, as a damaged or edited file may hold them: the game
// plays on with them brought into range.
#include "engine/assets/DataFile.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "scenario/TutorialStrokes.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

// One more than this does not fit the type, so a counter that starts here shows whether adding to
// it is held back.
constexpr int32_t most = std::numeric_limits<int32_t>::max();

// A profile on (vol, lvl) with an untouched saved board of the level's size.
game::PlayerData WithSavedBoard(int vol, int lvl) {
    // A first run serves only to measure the level. The saved board needs one zero for each cell
    // of each colour, so a 5 by 5 level in 2 colours would take 50.
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(vol, lvl);
    const nlohmann::json board = RunScenario("wait 3\n", options).dump["board"];
    game::PlayerData profile = FinishedTutorialProfile(vol, lvl);
    profile.currentLevel = std::make_shared<std::vector<int32_t>>(
        board["w"].get<size_t>() * board["h"].get<size_t>() * board["colors"].size(), 0);
    // An empty list rather than a null pointer: the saved board has no finished colours.
    profile.completeColors = std::make_shared<std::vector<int32_t>>();
    return profile;
}

// The first cell of the page that is not of its colour.
std::string WrongCell(const nlohmann::json& page) {
    // Scans row by row and returns "x y", the order in which the script's cell command takes them.
    // Cells of -1 are those not of the page's colour, so tapping one is a mistake.
    for (size_t y = 0; y < page["cells"].size(); ++y)
        for (size_t x = 0; x < page["cells"][y].size(); ++x)
            if (page["cells"][y][x] == -1) return std::to_string(x) + " " + std::to_string(y);
    // An empty result means the page has no such cell; the caller must check for it before
    // building a script line.
    return {};
}

TEST(ProfileValuesScenario, ALevelThatIsNotInTheTableOpensTheFirstLevel) {
    ScenarioOptions options;
    // Only the level's numbers are out of range here, and both must fall back together: 77, 3
    // becomes 1, 1 and not 1, 3.
    options.profile = FinishedTutorialProfile(77, 3);
    const ScenarioResult run = RunScenario("wait 3\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["board"]["vol"], 1);
    EXPECT_EQ(run.dump["board"]["lvl"], 1);
    EXPECT_GT(run.dump["board"]["w"], 0);
    EXPECT_GT(run.dump["board"]["h"], 0);
}

TEST(ProfileValuesScenario, ASavedColourThatTheLevelLacksGivesWayToTheFirst) {
    ScenarioOptions options;
    options.profile = WithSavedBoard(1, 2);
    // The bad colour is put in both places that hold one, the active colour and the list of
    // finished ones. The first must become 0, and the list must lose 99 as well as -1.
    options.profile->clr = 99;
    options.profile->completeColors =
        std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{99, -1});
    const ScenarioResult run = RunScenario("wait 3\ndrag 0 0 4 0\n", options);
    ASSERT_EQ(run.status, 0);
    const auto& board = run.dump["board"];
    EXPECT_EQ(board["activeColor"], 0);
    EXPECT_TRUE(board["completeColors"].empty());
    EXPECT_FALSE(board["undoRecords"].empty()) << "the drag marks cells";
}

TEST(ProfileValuesScenario, MistakesAndTimeAtTheLargestCountStayThere) {
    ScenarioOptions options;
    options.profile = WithSavedBoard(1, 2);
    options.profile->mistakes = most;
    options.profile->leveltime = most;
    // This run only finds a cell to tap. Each run gets a fresh folder and the same profile, so the
    // cell is still a wrong one in the second run.
    const nlohmann::json board = RunScenario("wait 3\n", options).dump["board"];
    const std::string wrong = WrongCell(board["pages"][board["activeColor"].get<size_t>()]);
    ASSERT_FALSE(wrong.empty());

    const ScenarioResult run = RunScenario("wait 3\ncell " + wrong + "\nframes 2\n", options);
    ASSERT_EQ(run.status, 0);
    // The tap adds a mistake and the wait adds play time, so both counters are pushed past the
    // largest value and must stay on it.
    EXPECT_EQ(run.dump["board"]["mistakes"], most);
    EXPECT_EQ(run.dump["player"]["mistakes"], most);
    EXPECT_EQ(run.dump["player"]["leveltime"], most);
}

TEST(ProfileValuesScenario, LivesUsedBelowNoneGiveThreeLivesNotMore) {
    ScenarioOptions options;
    options.profile = WithSavedBoard(1, 2);
    // Taken from three lives as it stands, -4 would leave 3 + 4 = 7 hearts.
    options.profile->depletedLifes = -4;
    const ScenarioResult run = RunScenario("wait 3\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["player"]["depletedLifes"], 0);
    EXPECT_EQ(run.dump["ui"]["hearts"], 3);
}

// Whatever tutorial a file holds, the game can be played to a win that is kept: a tutorial
// that runs is played to its end first.
TEST(ProfileValuesScenario, EveryTutorialValueLeadsToAWinThatIsKept) {
    struct Case {
        int32_t tutorial;
        int lvl;
        bool runs; // the tutorial runs from its first step
    };
    const Case cases[] = {{-5, 1, false}, {0, 1, true},  {3, 1, true},
                          {8, 1, true},   {9, 1, false}, {100, 1, false},
                          {0, 2, false},  {8, 2, false}, {-5, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tutorial " + std::to_string(c.tutorial) + " on 1_" + std::to_string(c.lvl));
        ScenarioOptions options;
        options.profile = FinishedTutorialProfile(1, c.lvl);
        options.profile->tutorial = c.tutorial;
        WindowRun run = WindowRun::Of(options);
        ASSERT_EQ(run.Script("wait 2.5\n"), 0);
        nlohmann::json dump = run.Dump();
        ASSERT_EQ(dump["tutorial"]["step"], c.runs ? 1 : -1);
        if (c.runs) {
            ASSERT_EQ(run.Script(FinishTutorial()), 0);
        }
        dump = run.Dump();
        EXPECT_EQ(dump["tutorial"]["barAlpha"], 1.0);
        ASSERT_EQ(run.Script(SolvingTaps(dump["board"]) + "wait 2\n"), 0);
        EXPECT_EQ(run.Dump()["board"]["win"], 1.0);
        const auto bytes = engine::DataFile::ReadAll(run.DataDir() + "/profile0.dat");
        ASSERT_TRUE(bytes);
        const auto stored = game::PlayerData::FromBytes(*bytes);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->tutorial, -1);
        ASSERT_EQ(stored->levels->size(), 1u);
        EXPECT_EQ(stored->levels->front().id, "1_" + std::to_string(c.lvl));
    }
}

} // namespace
