// Both tutorial scripts played through the driver from a new profile, step by step.
#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/TutorialStrokes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// after[i] belongs to the action with the same index, so the tests can address a moment of the
// tutorial by its place in the action list.
struct Played {
    ScenarioResult run;
    std::vector<json> after; // the state dump after each action
};

// Runs the actions from the board's first frame in place, dumping the state after each.
Played Play(const std::vector<Action>& actions, ScenarioOptions options) {
    const std::string dumps = FreshFolder("tutorial-dumps");
    std::string script = "wait 2.5\n"; // the screen's fader holds the input for a second
    // Each action gets two frames and a numbered dump: action 3 of kStandard becomes "drag 0 0 9
    // 0", "frames 2" and a dump to 3.json.
    for (size_t i = 0; i < actions.size(); ++i)
        script +=
            actions[i].commands + "frames 2\ndump " + dumps + "/" + std::to_string(i) + ".json\n";
    // The whole script runs in one go here; the dumps are only read back once it has ended.
    Played played{RunScenario(script, options), {}};
    for (size_t i = 0; i < actions.size(); ++i) {
        std::ifstream in(dumps + "/" + std::to_string(i) + ".json");
        // A dump that cannot be opened still adds a null entry, which keeps the later indexes in
        // line with the actions.
        played.after.push_back(in ? json::parse(in) : json());
    }
    return played;
}

// Refused strokes are checked like accepted ones: they too must leave the expected step and
// colour, with no mistake and no life lost. A failed ASSERT leaves this helper only, not the test
// that called it.
void ExpectEachAction(const std::vector<Action>& actions, const Played& played) {
    ASSERT_EQ(played.run.status, 0);
    for (size_t i = 0; i < actions.size(); ++i) {
        const json& dump = played.after[i];
        // Checked first because [] on a const json must not be given a missing key; a null entry
        // from Play stops here as well.
        ASSERT_TRUE(dump.contains("tutorial")) << actions[i].commands;
        EXPECT_EQ(dump["tutorial"]["step"], actions[i].step) << actions[i].commands;
        EXPECT_EQ(dump["board"]["activeColor"], actions[i].activeColor) << actions[i].commands;
        EXPECT_EQ(dump["board"]["mistakes"], 0) << actions[i].commands;
        EXPECT_EQ(dump["player"]["depletedLifes"], 0) << actions[i].commands;
    }
}

bool ProfileWritten(const ScenarioResult& run) {
    return engine::DataFile::Exists(run.dataDir + "/profile0.dat");
}

// Both ends are included: Cells(17, 97, 10) gives the nine numbers 17, 27 up to 97. The step must
// be positive for the loop to end, and from > to gives an empty list.
std::vector<int> Cells(int from, int to, int step = 1) {
    std::vector<int> cells;
    for (int i = from; i <= to; i += step)
        cells.push_back(i);
    return cells;
}

TEST(TutorialScenario, TheStandardScriptFromANewProfile) {
    const Played played = Play(kStandard, {});
    ExpectEachAction(kStandard, played);
    const auto& at = played.after;
    EXPECT_EQ(at[0]["tutorial"]["lockedCells"], json(Cells(0, 9)));
    EXPECT_EQ(at[0]["tutorial"]["label"], "The numbers down the left side of the field show how "
                                          "many cells in each horizontal row should be filled in.");
    EXPECT_TRUE(at[0]["tutorial"]["hand"]["shown"].get<bool>());
    EXPECT_TRUE(at[0]["tutorial"]["frameShown"].get<bool>());
    EXPECT_EQ(at[0]["tutorial"]["GameTutorial"]["size"], json({1000, 100}));
    // Nothing outside the highlight was marked, and no stroke was recorded.
    EXPECT_EQ(at[1]["board"]["undoRecords"].size(), 0u);
    EXPECT_EQ(at[1]["tutorial"]["lockedCells"], json(Cells(0, 9)));
    // A cell's number is 10 * row + column, so these are column 7, rows 1 to 9, the very cells
    // that the next accepted stroke, "drag 7 1 7 9", goes over.
    EXPECT_EQ(at[3]["tutorial"]["lockedCells"], json(Cells(17, 97, 10)));
    // Action 5 leads to step 3, which waits for the colour button: UITutorial is shown and holds
    // the hand until the click of action 6 moves on to step 4.
    EXPECT_TRUE(at[5]["tutorial"]["UITutorial"].get<bool>());
    EXPECT_EQ(at[5]["tutorial"]["hand"]["parent"], "UITutorial");
    EXPECT_EQ(at[6]["tutorial"]["lockedCells"], json(Cells(40, 43)));
    EXPECT_FALSE(at[6]["tutorial"]["UITutorial"].get<bool>());
    EXPECT_EQ(at[8]["tutorial"]["lockedCells"], json(Cells(32, 62, 10)));
    EXPECT_EQ(at[9]["tutorial"]["lockedCells"], json({12}));
    // Step 8 only explains and asks for no stroke, so the hand and the GameTutorial entry are gone
    // although the tutorial is still running.
    EXPECT_FALSE(at[10]["tutorial"]["hand"]["shown"].get<bool>());
    EXPECT_EQ(at[10]["tutorial"]["GameTutorial"], nullptr);
    // The bar stays all but invisible through every step, the last explanation included; the next
    // test sees it at full alpha once the tutorial is over.
    for (const json& dump : at)
        EXPECT_LT(dump["tutorial"]["barAlpha"].get<float>(), 0.1f);
    EXPECT_FALSE(ProfileWritten(played.run)) << "not before the tutorial is finished";
}

TEST(TutorialScenario, AnyPressInTheLastStepFinishesTheTutorialAndWritesTheProfile) {
    const ScenarioResult run = RunScenario("wait 2.5\n" + FinishTutorial());
    ASSERT_EQ(run.status, 0);
    // -1 stands for a finished tutorial, in the dump as well as in the stored profile below.
    EXPECT_EQ(run.dump["player"]["tutorial"], -1);
    EXPECT_EQ(run.dump["tutorial"]["lockedCells"], nullptr);
    EXPECT_EQ(run.dump["tutorial"]["barAlpha"], 1.0);
    EXPECT_FALSE(run.dump["tutorial"]["frameShown"].get<bool>());
    ASSERT_TRUE(ProfileWritten(run));
    // The file is read back through PlayerData's own parser, so this covers what was stored and
    // that it can be loaded, not just that a file exists.
    const auto bytes = engine::DataFile::ReadAll(run.dataDir + "/profile0.dat");
    ASSERT_TRUE(bytes);
    const auto stored = game::PlayerData::FromBytes(*bytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->tutorial, -1);
    EXPECT_EQ(stored->vol, 1);
}

TEST(TutorialScenario, TheSecondGamePassesStepTwoByTheBoardsOwnMoveToColourOne) {
    // A new profile of the second game: the game itself never writes one before its tutorial
    // is done.
    game::PlayerData profile = FinishedTutorialProfile(0, 0);
    // The helper's profile is put back to step 0, so that the first action finds the tutorial at
    // step 1.
    profile.tutorial = 0;
    profile.orvane = true;
    ScenarioOptions options;
    options.profile = profile;
    std::vector<Action> actions = kSecondGame;
    // The shared list stops at the last explanation, so the closing tap is added to this copy. It
    // ends the tutorial (-1) with colour 1 still active, and that is why a profile is expected
    // below.
    actions.push_back({"tap 360 1200\n", -1, 1});
    const Played played = Play(actions, options);
    ExpectEachAction(actions, played);
    const auto& at = played.after;
    EXPECT_EQ(at[0]["board"]["vol"], 1000);
    EXPECT_EQ(at[0]["tutorial"]["lockedCells"], json(Cells(3, 6)));
    // The drag of action 2 went from step 1 straight to step 3, with colour 1 active and no
    // accepted click on the colour button in between.
    EXPECT_EQ(at[2]["tutorial"]["lockedCells"], json(Cells(17, 87, 10)));
    EXPECT_TRUE(at[2]["tutorial"]["UITutorial"].get<bool>()) << "stays shown in step 3";
    EXPECT_EQ(at[2]["tutorial"]["hand"]["scale"], 0.5);
    EXPECT_EQ(at[5]["tutorial"]["label"],
              "Complete the puzzle by yourself. Remember to switch between colors - this may give "
              "you additional clues about how to fill the cells. If you get stuck use the Hint "
              "button.  Tap to continue.");
    EXPECT_TRUE(ProfileWritten(played.run));
}

TEST(TutorialScenario, InSpanishTheTutorialEndsWithTheCellOfStepFive) {
    ScenarioOptions options;
    options.lang = "es";
    // Actions 0 to 7 reach step 5. The stroke added next is the same "cell 5 4" as in the standard
    // list, but here it must give -1 where that list expects step 6.
    std::vector<Action> actions(kStandard.begin(), kStandard.begin() + 8);
    actions.push_back({"cell 5 4\n", -1, 1});
    const Played played = Play(actions, options);
    ExpectEachAction(actions, played);
    const json& end = played.after.back();
    EXPECT_EQ(end["player"]["lang"], "es");
    EXPECT_EQ(end["tutorial"]["barAlpha"], 1.0) << "the bar shows at once";
    EXPECT_EQ(end["tutorial"]["lockedCells"], nullptr);
    EXPECT_FALSE(end["tutorial"]["frameShown"].get<bool>());
    EXPECT_TRUE(ProfileWritten(played.run));
}

} // namespace
