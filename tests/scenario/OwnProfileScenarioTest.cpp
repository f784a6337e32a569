// Several profiles on one desktop, switched, created and deleted beside a game in progress:
// each keeps its own board, records, coins, language and sound mode.
#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SettingsData.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "scenario/TutorialStrokes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {
using game::PlayerData;
using nlohmann::json;

ScenarioOptions Desktop(const std::string& dataDir) {
    ScenarioOptions options;
    options.variant = "desktop";
    options.width = 1366;
    options.height = 768;
    options.dataDir = dataDir;
    return options;
}

std::string ProfilePath(const std::string& dataDir, int slot) {
    return dataDir + "/profile" + std::to_string(slot) + ".dat";
}

void WriteProfile(const std::string& dataDir, int slot, const PlayerData& profile) {
    engine::DataFile::WriteAtomically(ProfilePath(dataDir, slot), profile.ToBytes());
}

std::optional<PlayerData> StoredProfile(const std::string& dataDir, int slot) {
    const auto bytes = engine::DataFile::ReadAll(ProfilePath(dataDir, slot));
    return bytes ? PlayerData::FromBytes(*bytes) : std::nullopt;
}

void SelectSlot(const std::string& dataDir, int slot) {
    game::SettingsData settings;
    settings.profile = slot;
    settings.sound = 1;
    settings.music = 0.3f;
    engine::DataFile::WriteAtomically(dataDir + "/settings.dat", settings.ToBytes());
}

// A profile past its tutorial that has seen the browser, on (vol, lvl) with a fresh board.
PlayerData Seasoned(const std::string& name, int vol, int lvl) {
    PlayerData profile = FinishedTutorialProfile(vol, lvl);
    profile.name = name;
    *profile.settings = {"gamestart", "scrolllist"};
    return profile;
}

// A profile as the profile window writes a new one: before its first level.
PlayerData Fresh(const std::string& name) {
    PlayerData profile;
    profile.name = name;
    profile.lang = "en";
    profile.gold = 100;
    profile.hints = 5;
    profile.undos = 5;
    profile.cover = 5;
    profile.settings = std::make_shared<std::vector<std::string>>();
    profile.levels = std::make_shared<std::vector<game::StringIntPair>>();
    return profile;
}

// Every cell of every page of the board that the player has marked, painted or wrong.
int MarkedCells(const json& board) {
    int marked = 0;
    for (const json& page : board["pages"])
        for (const json& row : page["cells"])
            for (const json& state : row)
                if (state == 1 || state == -2 || state == 3) ++marked;
    return marked;
}

const std::string kPlay = "click MainMenu/play\nwait 4\n";
const std::string kOpenProfiles = "click MainMenu/profiles\nwait 0.4\n";

std::string NewProfile(const std::string& name) {
    return kOpenProfiles + "click Profiles/new\nwait 0.4\ntype " + name +
           "\nclick NewGame/msgboxyes\nwait 0.6\n";
}

// From a desktop's main menu with profile 0 selected: Play, solve the level on the board, and
// back to the main menu through the browser.
void WinAndReturnToTheMainMenu(WindowRun& run) {
    ASSERT_EQ(run.Script("wait 1.2\n" + kPlay), 0);
    ASSERT_EQ(run.Script(SolvingTaps(run.Dump()["board"]) + "wait 2\n"), 0);
    ASSERT_EQ(run.Dump()["board"]["win"], 1.0);
    ASSERT_EQ(run.Script("click continueButton\nwait 1.5\nclick Menu/mainMenuButton\nwait 2.5\n"),
              0);
    ASSERT_EQ(run.Dump()["screen"], "menu");
}

// The first session of a new desktop player, then a second profile: it starts on its own
// tutorial, not on the first profile's solved board.
TEST(OwnProfile, ANewProfileAfterTheFirstWinStartsItsOwnTutorial) {
    WindowRun run = WindowRun::Of(Desktop(FreshFolder("own")));
    ASSERT_EQ(run.Script("wait 1.2\n" + kPlay), 0);
    ASSERT_EQ(run.Script(FinishTutorial()), 0);
    ASSERT_EQ(run.Script(SolvingTaps(run.Dump()["board"]) + "wait 2\n"), 0);
    ASSERT_EQ(run.Script("click continueButton\nwait 2.5\nclick MenuMobile/game1\nwait 2.7\n"
                         "click MessageBox/ok\nwait 0.5\nclick Menu/mainMenuButton\nwait 2.5\n"),
              0);
    ASSERT_EQ(run.Dump()["screen"], "menu");
    // A language of its own, chosen before its first game.
    ASSERT_EQ(run.Script(NewProfile("Chloe") +
                         "click MainMenu/options\nwait 0.4\nclick OptionsPC/moreoptions\n"
                         "wait 0.4\nclick Options/langIcons/2\nclick Options/ok\nwait 0.2\n"
                         "click OptionsPC/close\nwait 0.4\n" +
                         kPlay),
              0);
    const json dump = run.Dump();
    ASSERT_EQ(dump["screen"], "game");
    EXPECT_EQ(dump["player"]["name"], "Chloe");
    EXPECT_EQ(dump["player"]["lang"], "fr");
    EXPECT_TRUE(dump["player"]["levels"].empty());
    EXPECT_EQ(dump["player"]["score"], 0);
    EXPECT_EQ(dump["board"]["vol"], 1);
    EXPECT_EQ(dump["board"]["lvl"], 1);
    EXPECT_EQ(dump["board"]["win"], 0.0);
    EXPECT_EQ(MarkedCells(dump["board"]), 0);
    EXPECT_EQ(dump["tutorial"]["step"], 1);
    const auto stored = StoredProfile(run.DataDir(), 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lang, "fr");
    EXPECT_TRUE(stored->levels->empty());
    ASSERT_EQ(StoredProfile(run.DataDir(), 0)->levels->size(), 1u);
}

// Two profiles with progress of their own, the second on the level the first has just solved
// and not yet begun there: switching to it shows its own board and keeps its own record.
TEST(OwnProfile, SwitchingProfilesKeepsEachOnesBoardAndRecords) {
    const std::string dataDir = FreshFolder("own");
    WriteProfile(dataDir, 0, Seasoned("Ada", 1, 1));
    PlayerData ben = Seasoned("Ben", 1, 1);
    ben.gold = 7;
    ben.sfx = 2;
    ben.lang = "de";
    ben.levels->push_back({"1_1", 1, 90, 2});
    ben.score = 1;
    WriteProfile(dataDir, 1, ben);
    SelectSlot(dataDir, 0);
    WindowRun run = WindowRun::Of(Desktop(dataDir));
    WinAndReturnToTheMainMenu(run);
    ASSERT_EQ(run.Script(kOpenProfiles +
                         "click Profiles/profile2\nclick Profiles/select\n"
                         "wait 0.5\n" +
                         kPlay),
              0);
    json dump = run.Dump();
    ASSERT_EQ(dump["screen"], "game");
    EXPECT_EQ(dump["player"]["name"], "Ben");
    EXPECT_EQ(dump["player"]["gold"], 7);
    EXPECT_EQ(dump["player"]["sfx"], 2);
    EXPECT_EQ(dump["player"]["lang"], "de");
    EXPECT_EQ(dump["board"]["win"], 0.0);
    EXPECT_EQ(MarkedCells(dump["board"]), 0);
    ASSERT_EQ(dump["player"]["levels"].size(), 1u);
    EXPECT_EQ(dump["player"]["levels"][0]["count"], 1);
    EXPECT_EQ(StoredProfile(dataDir, 1)->levels->at(0).count, 1);
    // And back: the first profile's solved board and record are its own still.
    ASSERT_EQ(run.Script("click UI/back\nwait 1.5\nclick Menu/mainMenuButton\nwait 2.5\n" +
                         kOpenProfiles +
                         "click Profiles/profile1\nclick Profiles/select\n"
                         "wait 0.5\n" +
                         kPlay),
              0);
    dump = run.Dump();
    EXPECT_EQ(dump["player"]["name"], "Ada");
    EXPECT_EQ(dump["player"]["sfx"], 0);
    ASSERT_EQ(dump["player"]["levels"].size(), 1u);
    EXPECT_EQ(dump["player"]["levels"][0]["count"], 3);
}

// The profile in play is deleted; the one left, never played, starts its own tutorial.
TEST(OwnProfile, DeletingTheProfileInPlayLeavesTheOtherItsOwnGame) {
    const std::string dataDir = FreshFolder("own");
    WriteProfile(dataDir, 0, Seasoned("Ada", 1, 1));
    WriteProfile(dataDir, 1, Fresh("Bo"));
    SelectSlot(dataDir, 0);
    WindowRun run = WindowRun::Of(Desktop(dataDir));
    WinAndReturnToTheMainMenu(run);
    ASSERT_EQ(run.Script(kOpenProfiles + "click Profiles/delete\nwait 0.4\nclick MessageBox/ok\n"
                                         "wait 0.4\nclick Profiles/select\nwait 0.5\n"),
              0);
    json dump = run.Dump();
    EXPECT_EQ(dump["settings"]["profile"], 1);
    EXPECT_EQ(dump["mainMenu"]["welcome"], "Welcome: Bo");
    EXPECT_FALSE(StoredProfile(dataDir, 0));
    ASSERT_EQ(run.Script(kPlay), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["player"]["name"], "Bo");
    EXPECT_TRUE(dump["player"]["levels"].empty());
    EXPECT_EQ(dump["board"]["win"], 0.0);
    EXPECT_EQ(MarkedCells(dump["board"]), 0);
    EXPECT_EQ(dump["tutorial"]["step"], 1);
    EXPECT_FALSE(StoredProfile(dataDir, 0)) << "nothing writes the deleted profile again";
}

// A level half played, with a life lost, when a new profile is made: the new one starts on
// its own first level, and the half-played board stays with its own profile.
TEST(OwnProfile, AProfileMadeBesideAHalfPlayedLevelStartsAfresh) {
    const std::string dataDir = FreshFolder("own");
    PlayerData ada = Seasoned("Ada", 1, 2);
    ada.sfx = 1;
    ada.orvane = true;
    WriteProfile(dataDir, 0, ada);
    SelectSlot(dataDir, 0);
    WindowRun run = WindowRun::Of(Desktop(dataDir));
    ASSERT_EQ(run.Script("wait 1.2\n" + kPlay), 0);
    ASSERT_EQ(run.Script(WrongTaps(run.Dump()["board"], 1) + "wait 0.5\n"), 0);
    json dump = run.Dump();
    ASSERT_EQ(dump["player"]["depletedLifes"], 1);
    const int marked = MarkedCells(dump["board"]);
    ASSERT_GT(marked, 0);
    ASSERT_EQ(run.Script("click UI/back\nwait 1.5\nclick Menu/mainMenuButton\nwait 2.5\n" +
                         NewProfile("Dan") + kPlay),
              0);
    dump = run.Dump();
    ASSERT_EQ(dump["screen"], "game");
    EXPECT_EQ(dump["player"]["name"], "Dan");
    EXPECT_EQ(dump["player"]["depletedLifes"], 0);
    EXPECT_EQ(dump["player"]["sfx"], 0);
    EXPECT_FALSE(dump["player"]["orvane"].get<bool>());
    EXPECT_EQ(dump["board"]["vol"], 1);
    EXPECT_EQ(dump["board"]["lvl"], 1);
    EXPECT_EQ(dump["board"]["mistakes"], 0);
    EXPECT_EQ(MarkedCells(dump["board"]), 0);
    const auto first = StoredProfile(dataDir, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->depletedLifes, 1);
    EXPECT_EQ(first->lvl, 2);
    ASSERT_TRUE(first->currentLevel);
    EXPECT_EQ(std::count_if(first->currentLevel->begin(), first->currentLevel->end(),
                            [](int32_t s) { return s != 0; }) > 0,
              true);
}

} // namespace
