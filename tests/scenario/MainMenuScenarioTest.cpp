// The desktop main menu with its profile and name windows, driven as a player would.
#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SettingsData.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {
using nlohmann::json;

// Without an argument the run works in a folder of its own, which a test can find through
// DataDir(). Passing a folder lets a test prepare files beforehand or start a second run on what
// the first one left.
ScenarioOptions Desktop(const std::string& dataDir = "") {
    ScenarioOptions options;
    options.variant = "desktop";
    options.width = 1366;
    options.height = 768;
    options.dataDir = dataDir;
    return options;
}

// Stars become records of three each, so 6 gives 1_1 and 1_2, and 0 gives none. Pass multiples of
// three: with 7 the score would be 7 but the records would add up to 6.
void WriteProfile(const std::string& dataDir, int slot, const std::string& name, int stars) {
    PlayerData profile = FinishedTutorialProfile();
    profile.name = name;
    for (int l = 1; l <= stars / 3; ++l)
        profile.levels->push_back({"1_" + std::to_string(l), 3, 60, 0});
    profile.score = stars;
    engine::DataFile::WriteAtomically(dataDir + "/profile" + std::to_string(slot) + ".dat",
                                      profile.ToBytes());
}

// A start without this file selects slot 0, so a test that wants to begin in another slot has to
// write it first.
void WriteSelectedSlot(const std::string& dataDir, int slot) {
    SettingsData settings;
    settings.profile = slot;
    settings.sound = 1;
    settings.music = 0.3f;
    engine::DataFile::WriteAtomically(dataDir + "/settings.dat", settings.ToBytes());
}

// Empty when no file could be read, and also when its bytes do not make a profile. Check the
// result before using it unless the test itself has written that slot.
std::optional<PlayerData> StoredProfile(const std::string& dataDir, int slot) {
    const auto bytes =
        engine::DataFile::ReadAll(dataDir + "/profile" + std::to_string(slot) + ".dat");
    return bytes ? PlayerData::FromBytes(*bytes) : std::nullopt;
}

// A run with profiles in slots 0 and 3, slot 3 selected.
WindowRun TwoProfiles() {
    // The gap between the slots is deliberate: Ben sits in slot 3 but in row 1, so a mix-up of
    // slot and row numbers shows in the checks. It also leaves slot 1 as the first free one.
    const std::string dataDir = FreshFolder("menu");
    WriteProfile(dataDir, 0, "Ada", 6);
    WriteProfile(dataDir, 3, "Ben", 3);
    WriteSelectedSlot(dataDir, 3);
    return WindowRun::Of(Desktop(dataDir));
}

const std::string kOpenProfiles = "wait 1.2\nclick MainMenu/profiles\nwait 0.4\n";
// Works only after kOpenProfiles, because the button belongs to the profile window. The wait lets
// the name window open before anything is typed.
const std::string kNewName = "click Profiles/new\nwait 0.4\n";

TEST(MainMenu, AFirstStartGreetsTheDefaultPlayerFromTheSecondFrame) {
    WindowRun run = WindowRun::Of(Desktop());
    ASSERT_EQ(run.Script("frames 2\n"), 0); // the boot frame, then the menu's first
    json dump = run.Dump();
    ASSERT_EQ(dump["screen"], "menu");
    EXPECT_EQ(dump["mainMenu"]["welcome"], "");
    EXPECT_EQ(dump["settings"]["profile"], 0);
    // The greeting is still blank on the menu's first frame and is filled on the next, so exactly
    // one more frame is played.
    ASSERT_EQ(run.Script("frames 1\n"), 0);
    EXPECT_EQ(run.Dump()["mainMenu"]["welcome"], "Welcome: Player");
    // Both the selected slot and the new profile are on the disk, so the profile is listed.
    const auto bytes = engine::DataFile::ReadAll(run.DataDir() + "/settings.dat");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(SettingsData::FromBytes(*bytes)->profile, 0);
    ASSERT_TRUE(StoredProfile(run.DataDir(), 0));
    EXPECT_EQ(StoredProfile(run.DataDir(), 0)->name, "Player");
}

TEST(MainMenu, AProfileFoundWithoutASettingsFileKeepsItsName) {
    const std::string dataDir = FreshFolder("menu");
    WriteProfile(dataDir, 0, "Ada", 6);
    WindowRun run = WindowRun::Of(Desktop(dataDir));
    ASSERT_EQ(run.Script("frames 3\n"), 0);
    EXPECT_EQ(run.Dump()["mainMenu"]["welcome"], "Welcome: Ada");
    EXPECT_EQ(run.Dump()["settings"]["profile"], 0);
    // With an empty folder the start writes a default "Player" into slot 0. Here that slot is
    // taken, and the file must come through with its name and both records.
    EXPECT_EQ(StoredProfile(dataDir, 0)->name, "Ada");
    EXPECT_EQ(StoredProfile(dataDir, 0)->levels->size(), 2u);
}

TEST(MainMenu, RowsFillFromTheTopWithTheMarkerOnTheSelectedSlot) {
    WindowRun run = TwoProfiles();
    ASSERT_EQ(run.Script(kOpenProfiles), 0);
    json dump = run.Dump();
    EXPECT_EQ(dump["mainMenu"]["welcome"], "Welcome: Ben");
    const json& profiles = dump["profiles"];
    ASSERT_TRUE(profiles["shown"].get<bool>());
    EXPECT_EQ(profiles["rows"], json::parse(R"([{"name":"Ada","stars":"6"},
                                               {"name":"Ben","stars":"3"}])"));
    EXPECT_EQ(profiles["marker"], 1);
    EXPECT_EQ(profiles["activeId"], 3);
    // Listing the profiles reads their files: the record stays the profile in play.
    EXPECT_EQ(dump["player"]["id"], 3);
    EXPECT_EQ(dump["player"]["name"], "Ben");
    // Marking the first row and selecting it loads that slot in the menu.
    ASSERT_EQ(run.Script("click Profiles/profile1\nclick Profiles/select\nwait 0.5\n"), 0);
    dump = run.Dump();
    EXPECT_FALSE(dump["profiles"]["shown"].get<bool>());
    EXPECT_EQ(dump["settings"]["profile"], 0);
    EXPECT_EQ(dump["mainMenu"]["welcome"], "Welcome: Ada");
    EXPECT_EQ(dump["player"]["id"], 0);
}

TEST(MainMenu, DeletingTheSelectedProfileMarksTheFirstAndWritesTheSettings) {
    WindowRun run = TwoProfiles();
    // The window opens with the marker on the selected slot, so delete without another click is
    // aimed at Ben in slot 3.
    ASSERT_EQ(run.Script(kOpenProfiles + "click Profiles/delete\nwait 0.4\n"), 0);
    EXPECT_EQ(run.Dump()["windows"]["MessageBox"]["message"],
              "Are you sure you want to delete this profile?");
    ASSERT_EQ(run.Script("click MessageBox/ok\nwait 0.4\n"), 0);
    const json dump = run.Dump();
    EXPECT_EQ(dump["profiles"]["rows"].size(), 1u);
    EXPECT_EQ(dump["profiles"]["marker"], 0);
    EXPECT_EQ(dump["settings"]["profile"], 0);
    // An empty result means the profile file itself is gone, not just its row in the list.
    EXPECT_FALSE(StoredProfile(run.DataDir(), 3));
    const auto bytes = engine::DataFile::ReadAll(run.DataDir() + "/settings.dat");
    // The dump above shows only the running game's settings. If the file still named slot 3, the
    // next start would look for a profile that has been deleted.
    EXPECT_EQ(SettingsData::FromBytes(*bytes)->profile, 0);
}

TEST(MainMenu, ASixthProfileIsRefusedAndNothingChanges) {
    const std::string dataDir = FreshFolder("menu");
    for (int slot = 0; slot < 5; ++slot)
        WriteProfile(dataDir, slot, "P" + std::to_string(slot), 3 * slot);
    WriteSelectedSlot(dataDir, 2);
    WindowRun run = WindowRun::Of(Desktop(dataDir));
    ASSERT_EQ(
        run.Script(kOpenProfiles + kNewName + "type Eve\nclick NewGame/msgboxyes\nwait 0.4\n"), 0);
    json dump = run.Dump();
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"], "You can't create more than 5 profiles.");
    EXPECT_EQ(dump["settings"]["profile"], 2);
    EXPECT_EQ(dump["player"]["id"], 2);
    ASSERT_EQ(run.Script("click MessageBox/ok\nwait 0.4\n"), 0);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(StoredProfile(dataDir, slot)->name, "P" + std::to_string(slot));
    EXPECT_EQ(run.Dump()["mainMenu"]["welcome"], "Welcome: P2");
}

TEST(MainMenu, ANameKeepsItsBlanksAndANameOfBlanksIsRefused) {
    WindowRun run = TwoProfiles();
    ASSERT_EQ(run.Script(kOpenProfiles + kNewName), 0);
    json names = run.Dump()["newGame"];
    EXPECT_TRUE(names["yes"].get<bool>());
    EXPECT_TRUE(names["no"].get<bool>());
    // Opened from the profile window, the name window offers yes and no in place of a single ok,
    // and the scripts below rely on those two buttons.
    EXPECT_FALSE(names["ok"].get<bool>());
    // Blanks only: the window stays with the focus in the field.
    ASSERT_EQ(run.Script("type    \nclick NewGame/msgboxyes\nwait 0.4\n"), 0);
    names = run.Dump()["newGame"];
    // Still being shown is what marks the refusal: an accepted name closes the window, as the end
    // of this test checks.
    EXPECT_TRUE(names["shown"].get<bool>());
    EXPECT_TRUE(names["focused"].get<bool>());
    // No leaves the profile window open; a new name window starts empty.
    ASSERT_EQ(run.Script("click NewGame/msgboxno\nwait 0.4\n" + kNewName +
                         "type M O P L U N\nclick NewGame/msgboxyes\nwait 0.4\n"),
              0);
    const json dump = run.Dump();
    EXPECT_FALSE(dump["newGame"]["shown"].get<bool>());
    // The first free slot, written at once though its tutorial has not begun.
    const auto created = StoredProfile(run.DataDir(), 1);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "M O P L U N");
    EXPECT_EQ(created->tutorial, 0);
    // Slots 0 and 3 are taken, so the new profile gets slot 1. It is selected straight away,
    // without a click on select.
    EXPECT_EQ(dump["settings"]["profile"], 1);
    EXPECT_EQ(dump["mainMenu"]["welcome"], "Welcome: M O P L U N");
}

TEST(MainMenu, TheCheatNameGivesItsCoinsOnlyOnTheFirstPlay) {
    WindowRun run = TwoProfiles();
    ASSERT_EQ(run.Script(kOpenProfiles + kNewName +
                         "type M O P L U N\nclick NewGame/msgboxyes\nwait 0.4\n"
                         "click MainMenu/play\nwait 1.2\n"),
              0);
    json dump = run.Dump();
    ASSERT_EQ(dump["screen"], "game");
    // The coins are looked for after Play, once the game screen is up, and then in the file as
    // well, so they must have been saved and not just shown.
    EXPECT_EQ(dump["player"]["gold"], 10000);
    EXPECT_EQ(dump["player"]["stars"], 100);
    EXPECT_FALSE(dump["player"]["menu"].get<bool>()) << "the first start opens on the board";
    const auto stored = StoredProfile(run.DataDir(), 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gold, 10000);
    // Spending and coming back: the second Play only loads the game.
    engine::DataFile::WriteAtomically(run.DataDir() + "/profile1.dat", [&] {
        // Changes a copy of the saved profile and nothing but its gold. The name stays the cheat
        // name, so the second start has the same reason to pay out as the first.
        PlayerData spent = *stored;
        spent.gold = 20;
        return spent.ToBytes();
    }());
    // A new run on the same folder knows only what is on the disk. The settings there already
    // select slot 1, so Play can be clicked without choosing a profile.
    WindowRun again = WindowRun::Of(Desktop(run.DataDir()));
    ASSERT_EQ(again.Script("wait 1.2\nclick MainMenu/play\nwait 1.2\n"), 0);
    // Still 20: a second payment would have raised it, whether by adding the coins or by setting
    // them again.
    EXPECT_EQ(again.Dump()["player"]["gold"], 20);
}

TEST(MainMenu, EscapeOverTheProfileWindowAsksToQuit) {
    WindowRun run = TwoProfiles();
    ASSERT_EQ(run.Script(kOpenProfiles + "key escape\nwait 0.4\n"), 0);
    const json dump = run.Dump();
    // Escape does not close the profile window; the question opens while it stays up, so both have
    // to be shown at once.
    EXPECT_TRUE(dump["profiles"]["shown"].get<bool>());
    EXPECT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"], "Are you sure you want to quit the game?");
}

} // namespace
