#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using nlohmann::json;

// A profile that has seen the browser, so that the bar's back button opens it, playing (vol,
// lvl) with these level records.
ScenarioOptions Browsing(std::vector<game::StringIntPair> records, int vol = 1, int lvl = 1) {
    ScenarioOptions options;
    // The records are set apart from the level on the board, so the two need not agree: the volume
    // 24 test plays that volume with no record at all.
    options.profile = FinishedTutorialProfile(vol, lvl);
    options.profile->settings->push_back("scrolllist");
    *options.profile->levels = std::move(records);
    return options;
}

// The board is built and in place, then the browser fades in over a second.
const std::string kOpenBrowser = "wait 2.5\nclick UI/back\nwait 1.2\n";

// Returns a copy, so the result stays valid after the dump it was read from is gone.
json Levels(const json& dump) {
    return dump["menu"]["levels"];
}

TEST(LevelBrowser, ANewProfileSeesEveryLevelNewAndOnlyTheFirstOpen) {
    WindowRun run = WindowRun::Of(Browsing({}));
    // Index 0 of volumesList is the current-game tile, which makes index 1 the first volume. The
    // level list fills only after this click.
    ASSERT_EQ(run.Script(kOpenBrowser + "click Menu/volumesList/1\nwait 0.2\n"), 0);
    json dump = run.Dump();
    EXPECT_EQ(dump["menu"]["panel"], "levels");
    EXPECT_EQ(dump["menu"]["curVolume"], 1);
    const json levels = Levels(dump);
    // Stops the test on a wrong count, so that the loop and the later look at tile 3 have the
    // tiles they expect.
    ASSERT_EQ(levels.size(), 8u);
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]["lvl"], i + 1);
        EXPECT_EQ(levels[i]["state"], i == 0 ? "new" : "waiting") << i;
        EXPECT_EQ(levels[i]["stars"], 0);
        EXPECT_TRUE(levels[i]["hasPreview"].get<bool>()) << "drawn even while it stays hidden";
    }
    // A waiting tile points to the previous puzzle for two seconds and starts nothing.
    ASSERT_EQ(run.Script("click Menu/levelsList/3\nwait 0.5\n"), 0);
    dump = run.Dump();
    // Tile indices start at 0, so this is level 4, with levels 2 and 3 also waiting before it.
    EXPECT_TRUE(Levels(dump)[3]["question"].get<bool>());
    EXPECT_TRUE(dump["player"]["menu"].get<bool>());
    // The first look came 0.5 s after the click. Two more seconds make 2.5, past the time the hint
    // stays up.
    ASSERT_EQ(run.Script("wait 2\n"), 0);
    dump = run.Dump();
    EXPECT_FALSE(Levels(dump)[3]["question"].get<bool>());
    // Taken with the open menu below, the unchanged level shows that the click started nothing,
    // even once the hint had gone.
    EXPECT_EQ(dump["board"]["lvl"], 1);
    EXPECT_TRUE(dump["player"]["menu"].get<bool>());
}

TEST(LevelBrowser, APressThatBecomesADragScrollsAndOpensNoTile) {
    WindowRun run = WindowRun::Of(Browsing({}));
    ASSERT_EQ(run.Script(kOpenBrowser), 0);
    // Press on a volume tile and pull the list up by half a screen.
    ASSERT_EQ(run.Script("down 540 1000\nmove 540 900\nmove 540 700\nmove 540 500\nup 540 500\n"
                         "wait 1.5\n"),
              0);
    json dump = run.Dump();
    EXPECT_EQ(dump["menu"]["panel"], "volumes");
    // curVolume is 0 while no volume has been opened and becomes 1 in the test above after its
    // click. A 0 here means that letting go over the list did not count as choosing a tile.
    EXPECT_EQ(dump["menu"]["curVolume"], 0);
    // The position is 1 at the top of the list and falls towards 0 at its end. A pull of 500
    // pixels, from 1000 to 500, has to bring it clearly below the top.
    const float scrolled = dump["menu"]["scroll"]["volumes"].get<float>();
    EXPECT_LT(scrolled, 0.95f);
    EXPECT_GE(scrolled, 0.0f) << "flung, but never past its end";
    // Pulled past its top, the list springs back to it.
    ASSERT_EQ(run.Script("down 540 500\nmove 540 700\nmove 540 1100\nmove 540 1500\n"
                         "move 540 1900\nup 540 1900\nwait 1.5\n"),
              0);
    dump = run.Dump();
    // The pull goes from 500 to 1900, far beyond the top. The exact value holds only because the
    // 1.5 s wait lets the spring finish; an earlier dump could catch the list on its way.
    EXPECT_EQ(dump["menu"]["scroll"]["volumes"], 1.0);
    EXPECT_EQ(dump["menu"]["curVolume"], 0);
}

TEST(LevelBrowser, TheWheelScrollsTheList) {
    WindowRun run = WindowRun::Of(Browsing({}));
    ASSERT_EQ(run.Script(kOpenBrowser + "wheel 360 900 -3\nwait 1.5\n"), 0);
    // Negative wheel steps move towards the end and positive ones back to the top. This position
    // is kept so that the second turn is judged against it and not against a fixed number.
    const float down = run.Dump()["menu"]["scroll"]["volumes"].get<float>();
    EXPECT_LT(down, 0.95f);
    ASSERT_EQ(run.Script("wheel 360 900 2\nwait 1.5\n"), 0);
    EXPECT_GT(run.Dump()["menu"]["scroll"]["volumes"].get<float>(), down);
}

// One row of the table below. In a record the key is volume_level, followed by the stars and then
// the seconds; -1 stars means open but not solved, while 0 stars is a real solve.
struct RecordCase {
    const char* name;
    std::vector<game::StringIntPair> records;
    std::vector<const char*> states; // of the first tiles of volume 1
    // Runs parallel to states and needs at least as many entries, because the loop takes its
    // length from states and uses the same index here.
    std::vector<int> stars;
    const char* firstTime; // "" when the first tile shows no record
};

class LevelBrowserRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(LevelBrowserRecords, TilesShowTheirRecordAndOpenTheNextOnlyOnceSolved) {
    const RecordCase& c = GetParam();
    const ScenarioResult run =
        RunScenario(kOpenBrowser + "click Menu/volumesList/1\nwait 0.2\n", Browsing(c.records));
    ASSERT_EQ(run.status, 0);
    const json levels = Levels(run.dump);
    // Only the tiles named by the case are compared; later tiles of the volume are left unchecked.
    for (size_t i = 0; i < c.states.size(); ++i) {
        EXPECT_EQ(levels[i]["state"], c.states[i]) << "tile " << i;
        EXPECT_EQ(levels[i]["stars"], c.stars[i]) << "tile " << i;
    }
    if (*c.firstTime) {
        // The time shows minutes and seconds, with full hours dropped: 3725 s is 1 h 2 min 5 s and
        // reads 02:05, while 65 s reads 01:05.
        EXPECT_EQ(levels[0]["time"], c.firstTime);
        EXPECT_EQ(levels[0]["title"], "Snail");
    }
}

// A tile without a solve is new when the tile before it is solved, otherwise waiting. In the gap
// case 1_1 opens 1_2, which has no record, and the solved 1_3 opens 1_4, so the states run solved,
// new, solved, new. Counting the records would give a different answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBrowserRecords,
    ::testing::Values(
        RecordCase{"unlocked_only", {{"1_1", -1, 0, 0}}, {"new", "waiting"}, {0, 0}, ""},
        RecordCase{"no_star_solve_opens_the_next",
                   {{"1_1", 0, 3725, 4}},
                   {"solved", "new", "waiting"},
                   {0, 0, 0},
                   "02:05"},
        RecordCase{"negative_record_between",
                   {{"1_1", 3, 65, 0}, {"1_2", -1, 0, 0}},
                   {"solved", "new", "waiting"},
                   {3, 0, 0},
                   "01:05"},
        RecordCase{"a_gap_in_the_records",
                   {{"1_1", 2, 5, 1}, {"1_3", 1, 9, 2}},
                   {"solved", "new", "solved", "new"},
                   {2, 0, 1, 0},
                   "00:05"}),
    [](const auto& info) { return info.param.name; });

struct GameCase {
    const char* name;
    bool orvane;
    int vol;
    size_t tiles; // the game's volumes and, last, the player's own pictures
};

class LevelBrowserGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(LevelBrowserGames, ListsTheVolumesOfTheGameThePlayerIsIn) {
    const GameCase& c = GetParam();
    ScenarioOptions options = Browsing({}, c.vol, 1);
    options.profile->orvane = c.orvane;
    const ScenarioResult run = RunScenario(kOpenBrowser, options);
    ASSERT_EQ(run.status, 0);
    const json& menu = run.dump["menu"];
    ASSERT_EQ(menu["volumes"].size(), c.tiles);
    EXPECT_EQ(menu["contentHeight"]["volumes"], static_cast<int>(c.tiles / 2) * 900 + 900);
    EXPECT_EQ(menu["volumes"].back()["vol"], -2);
    EXPECT_EQ(menu["volumes"].back()["title"], "My pictures");
    for (const json& tile : menu["volumes"])
        EXPECT_EQ(tile["solved"], tile["vol"] == 1000 ? "0/3"
                                  : tile["vol"] == -2 ? "0/0"
                                  : tile["vol"] == 23 ? "0/27"
                                  : tile["vol"] == 24 ? "0/24"
                                  : c.orvane          ? "0/30"
                                                      : "0/24");
    // The current-game tile comes first and shows the level on the board.
    ASSERT_FALSE(menu["current"].is_null());
    EXPECT_EQ(menu["current"]["vol"], c.vol);
    EXPECT_EQ(menu["current"]["title"], "Current game");
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelBrowserGames,
                         ::testing::Values(GameCase{"first_game", false, 1, 18},
                                           GameCase{"country_volumes", true, 9, 17}),
                         [](const auto& info) { return info.param.name; });

TEST(LevelBrowser, AVolumeOfEightLevelsListsEightTiles) {
    ScenarioOptions options = Browsing({}, 24, 1);
    options.profile->orvane = true;
    // Volume 24 is the last but one of the country volumes' list, after the current game.
    const ScenarioResult run = RunScenario(
        kOpenBrowser + "wheel 360 900 -40\nwait 2\nclick Menu/volumesList/15\nwait 0.2\n", options);
    ASSERT_EQ(run.status, 0);
    const json& menu = run.dump["menu"];
    // Confirms that index 15 really was volume 24; after a click on another tile the counts below
    // would describe the wrong volume.
    EXPECT_EQ(menu["curVolume"], 24);
    EXPECT_EQ(menu["levels"].size(), 8u);
    // Eight levels need 4 * 900 + 900 = 4500, where the volume list needed 8100, so the height
    // follows the list that is open.
    EXPECT_EQ(menu["contentHeight"]["levels"], 4 * 900 + 900);
}

TEST(LevelBrowser, TheSoundButtonStepsTheModeAndNamesItForASecond) {
    WindowRun run = WindowRun::Of(Browsing({}));
    ASSERT_EQ(run.Script(kOpenBrowser), 0);
    EXPECT_FALSE(run.Dump()["menu"]["musicState"]["shown"].get<bool>());
    // Three clicks go once round the modes. The profile starts on "Music & Sfx", so that name
    // comes last.
    for (const char* expected : {"Sfx only", "Mute", "Music & Sfx"}) {
        ASSERT_EQ(run.Script("click Menu/sound\nwait 0.5\n"), 0);
        json dump = run.Dump();
        EXPECT_TRUE(dump["menu"]["musicState"]["shown"].get<bool>()) << expected;
        EXPECT_EQ(dump["menu"]["musicState"]["text"], expected);
        // Together with the 0.5 s above this is 1.1 s after the click, just past the second for
        // which the name shows.
        ASSERT_EQ(run.Script("wait 0.6\n"), 0);
        EXPECT_FALSE(run.Dump()["menu"]["musicState"]["shown"].get<bool>()) << expected;
    }
    EXPECT_EQ(run.Dump()["player"]["sfx"], 0);
}

TEST(LevelBrowser, ANewTileCoverRedrawsEveryPreviewAndTheCurrentGame) {
    const ScenarioOptions options = Browsing({{"1_1", 3, 10, 0}, {"1_2", 2, 10, 1}}, 1, 3);
    // One cell of the picture painted, for the current-game tile.
    const std::string paint = SolvingTaps(RunScenario("wait 2.5\n", options).dump["board"]);
    // The first run served only to read the board. This one starts from the same options, so the
    // taps still fit, and cutting at the first newline keeps a single tap: the level is begun but
    // not solved.
    WindowRun run = WindowRun::Of(options);
    ASSERT_EQ(run.Script("wait 2.5\n" + paint.substr(0, paint.find('\n') + 1) +
                         "click UI/back\nwait 1.2\nclick Menu/volumesList/1\nwait 0.2\n"),
              0);
    const json before = run.Dump()["menu"];
    ASSERT_EQ(run.Script("click Menu/settings\nwait 0.5\nclick Options/covers/1\n"
                         "click Options/ok\nwait 0.5\n"),
              0);
    const json after = run.Dump()["menu"];
    ASSERT_EQ(after["levels"].size(), before["levels"].size());
    for (size_t i = 0; i < after["levels"].size(); ++i) {
        EXPECT_TRUE(after["levels"][i]["hasPreview"].get<bool>());
        // hasPreview would also be true for the old drawing, so only a changed picture proves that
        // the new cover was used.
        EXPECT_NE(after["levels"][i]["picture"], before["levels"][i]["picture"]) << i;
    }
    EXPECT_NE(after["current"]["picture"], before["current"]["picture"]);
}

// The volume tile of `vol` in the dump's browser.
json VolumeTile(const json& menu, int vol) {
    for (const json& tile : menu["volumes"])
        if (tile["vol"] == vol) return tile;
    return nullptr;
}

TEST(LevelBrowser, AWinRefreshesTheTilesOfTheBrowserItLeadsTo) {
    WindowRun run = WindowRun::Of(Browsing({}, 1, 1));
    // The browser has been open on the volume: its tiles are there before the win.
    ASSERT_EQ(run.Script(kOpenBrowser + "click Menu/volumesList/1\nwait 0.2\n"), 0);
    const json before = run.Dump();
    ASSERT_EQ(Levels(before)[0]["state"], "new");
    ASSERT_EQ(run.Script("click Menu/levelsList/0\nwait 3\n"), 0);
    ASSERT_EQ(run.Script(SolvingTaps(run.Dump()["board"]) + "wait 2.5\nclick continueButton\n" +
                         "wait 1.2\n"),
              0);
    const json after = run.Dump();
    ASSERT_TRUE(after["player"]["menu"].get<bool>());
    EXPECT_EQ(after["menu"]["panel"], "volumes") << "a change shows the volumes again";
    EXPECT_NE(VolumeTile(after["menu"], 1)["solved"], VolumeTile(before["menu"], 1)["solved"])
        << "the volume's stars count the win";
    ASSERT_EQ(run.Script("click Menu/volumesList/1\nwait 0.2\n"), 0);
    const json opened = run.Dump();
    EXPECT_EQ(Levels(opened)[0]["state"], "solved");
    EXPECT_EQ(Levels(opened)[0]["stars"], 3);
    EXPECT_EQ(Levels(opened)[1]["state"], "new") << "the next level is open";
}

TEST(LevelBrowser, TheCurrentGameTileShowsTheBoardBeforeItsFirstStroke) {
    // Nothing painted: the tile still draws the board's empty cells, so its picture follows
    // the tile cover instead of staying an empty square.
    WindowRun run = WindowRun::Of(Browsing({}, 2, 1));
    ASSERT_EQ(run.Script(kOpenBrowser), 0);
    const json before = run.Dump()["menu"]["current"];
    ASSERT_EQ(run.Script("click Menu/settings\nwait 0.5\nclick Options/covers/1\n"
                         "click Options/ok\nwait 0.5\n"),
              0);
    const json after = run.Dump()["menu"]["current"];
    ASSERT_FALSE(after.is_null());
    EXPECT_TRUE(after["hasPreview"].get<bool>());
    EXPECT_NE(after["picture"], before["picture"]);
}

TEST(LevelBrowser, ChoosingALevelAsksOnlyWhileAnotherIsHalfDone) {
    // Untouched: the chosen level starts at once.
    {
        const ScenarioResult run =
            RunScenario(kOpenBrowser + "click Menu/volumesList/1\nwait 0.2\nclick "
                                       "Menu/levelsList/0\nwait 3\n",
                        Browsing({}, 2, 1));
        ASSERT_EQ(run.status, 0);
        EXPECT_FALSE(run.dump["windows"]["MessageBox"]["shown"].get<bool>());
        EXPECT_FALSE(run.dump["player"]["menu"].get<bool>());
        // The profile was playing volume 2, so a 1 here can only come from the chosen level having
        // replaced it.
        EXPECT_EQ(run.dump["board"]["vol"], 1);
        EXPECT_EQ(run.dump["board"]["lvl"], 1);
    }
    // Half done: the question comes, also for the level in progress itself; "no" keeps it.
    WindowRun run = WindowRun::Of(Browsing({}, 1, 1));
    // The steps of kOpenBrowser are written out because the cell must be painted between the board
    // settling and the click on back. That one cell is enough to make the game count as in
    // progress.
    ASSERT_EQ(run.Script("wait 2.5\ncell 0 0\nclick UI/back\nwait 1.2\nclick "
                         "Menu/volumesList/1\nwait 0.2\nclick Menu/levelsList/0\nwait 0.5\n"),
              0);
    json dump = run.Dump();
    EXPECT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"],
              "You have a game in progress. Are you sure you want to start a new puzzle?");
    ASSERT_EQ(run.Script("click MessageBox/cancel\nwait 0.5\n"), 0);
    dump = run.Dump();
    EXPECT_TRUE(dump["player"]["menu"].get<bool>());
    EXPECT_EQ(dump["board"]["pages"][0]["cells"][0][0], 1) << "the board in progress stays";
    // Cancel left the browser on the same level list, so the tile can be clicked again without
    // opening the volume anew.
    ASSERT_EQ(run.Script("click Menu/levelsList/0\nwait 0.5\nclick MessageBox/ok\nwait 3\n"), 0);
    dump = run.Dump();
    EXPECT_FALSE(dump["player"]["menu"].get<bool>());
    EXPECT_EQ(dump["board"]["pages"][0]["cells"][0][0], 0) << "started afresh";
}

} // namespace
