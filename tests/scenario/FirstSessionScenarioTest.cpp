// A new player's first session on a phone, from the first frame: the tutorial, the first win,
// the start screen, a game chosen, the next puzzle chosen and played, and back in the browser.
#include "engine/assets/DataFile.h"
#include "engine/assets/PngReader.h"
#include "game/profile/PlayerData.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "scenario/TutorialStrokes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {
using nlohmann::json;

// Paints what is left of the board's picture and lets the win sequence show its buttons.
std::string SolveTheRest(const WindowRun& run) {
    return SolvingTaps(run.Dump()["board"]) + "wait 2\n";
}

// From the first frame to the start screen after the first win.
void FirstWin(WindowRun& run) {
    ASSERT_EQ(run.Script("wait 2.5\n" + FinishTutorial()), 0);
    ASSERT_EQ(run.Script(SolveTheRest(run)), 0);
    json dump = run.Dump();
    ASSERT_EQ(dump["player"]["levels"].size(), 1u);
    EXPECT_EQ(dump["player"]["levels"][0]["id"], "1_1");
    // The browser has not been seen: Continue leads to the start screen.
    ASSERT_EQ(run.Script("click continueButton\nwait 2.5\n"), 0);
    dump = run.Dump();
    ASSERT_EQ(dump["screen"], "menu_mobile");
    EXPECT_EQ(dump["menuMobile"]["solved1"], "3/411");
    EXPECT_EQ(dump["menuMobile"]["solved2"], "0/471");
}

// Enters a game from the start screen and dismisses the browser's one-time hint.
void EnterGame(WindowRun& run, const char* card, const char* hint) {
    ASSERT_EQ(run.Script(std::string("click MenuMobile/") + card + "\nwait 1.2\n"), 0);
    ASSERT_EQ(run.Dump()["screen"], "game");
    ASSERT_EQ(run.Script("wait 1.5\n"), 0);
    json dump = run.Dump();
    EXPECT_EQ(dump["menu"]["t"], 0.0);
    ASSERT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"], hint);
    ASSERT_EQ(run.Script("click MessageBox/ok\nwait 0.5\n"), 0);
    const json settings = run.Dump()["player"]["settings"];
    EXPECT_NE(std::find(settings.begin(), settings.end(), "scrolllist"), settings.end());
}

// Whether a screenshot shows the line between the first two cells of the board's lowest row: a
// pixel near the border darker than the middle of the first cell.
bool ShowsCellLines(const std::string& shot, const json& board) {
    std::string error;
    const auto picture = engine::PngReader::Load(shot, 4096, error);
    if (!picture) return false;
    const auto brightness = [&](float x, float y) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(picture->width) +
                          static_cast<size_t>(x)) *
                         4;
        return picture->rgba[i] + picture->rgba[i + 1] + picture->rgba[i + 2];
    };
    const json& field = board["fieldRect"];
    const float left = field[0], top = field[1], width = field[2], height = field[3];
    const float cell = width / board["w"].get<float>();
    const float y = top + height - cell / 2;
    int border = brightness(left + cell / 2, y);
    for (float dx = -2; dx <= 2; ++dx)
        border = std::min(border, brightness(left + cell + dx, y));
    return brightness(left + cell / 2, y) - border > 60;
}

TEST(FirstSession, TheNextPuzzleIsChosenInTheBrowserPlayedAndItsRecordShown) {
    ScenarioOptions options;
    WindowRun run = WindowRun::Of(options);
    FirstWin(run);
    EnterGame(run, "game1",
              "Here is a list of volumes. Click on each volume to select puzzles to solve. Scroll "
              "left and right to see all available volumes and puzzles.");

    ASSERT_EQ(run.Script("click Menu/volumesList/1\nwait 0.3\n"), 0);
    json levels = run.Dump()["menu"]["levels"];
    EXPECT_EQ(levels[0]["state"], "solved");
    EXPECT_EQ(levels[0]["stars"], 3);
    EXPECT_EQ(levels[1]["state"], "new");
    EXPECT_EQ(levels[2]["state"], "waiting");

    const std::string shot = run.DataDir() + "/next.png";
    ASSERT_EQ(run.Script("click Menu/levelsList/1\nwait 3\nscreenshot " + shot + "\n"), 0);
    json dump = run.Dump();
    EXPECT_FALSE(dump["player"]["menu"].get<bool>());
    ASSERT_EQ(dump["board"]["lvl"], 2);
    // The first win faded its board's cell lines out; the next board has them.
    EXPECT_TRUE(ShowsCellLines(shot, dump["board"]));
    ASSERT_EQ(run.Script(SolveTheRest(run)), 0);
    // The browser has been seen now: Continue opens it at once, with the rating question.
    ASSERT_EQ(run.Script("click continueButton\nwait 1.2\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["screen"], "game");
    EXPECT_TRUE(dump["player"]["menu"].get<bool>());
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"],
              "Do you like this game? Please rate our game with 5 stars! Thank you!");
    ASSERT_EQ(run.Script("click MessageBox/cancel\nwait 0.5\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["menu"]["panel"], "volumes");
    EXPECT_EQ(dump["menu"]["volumes"][0]["solved"], "6/24");

    ASSERT_EQ(run.Script("click Menu/volumesList/1\nwait 0.3\n"), 0);
    levels = run.Dump()["menu"]["levels"];
    EXPECT_EQ(levels[1]["state"], "solved");
    EXPECT_EQ(levels[1]["stars"], 3);
    EXPECT_EQ(levels[1]["title"], "Cat");
    EXPECT_EQ(levels[1]["mistakes"], "0");
    EXPECT_EQ(levels[2]["state"], "new");
}

TEST(FirstSession, TheCountryVolumesAreChosenAndTheirFirstPuzzlePlayed) {
    ScenarioOptions options;
    WindowRun run = WindowRun::Of(options);
    FirstWin(run);
    EnterGame(run, "game2",
              "Here is a list of volumes. Click on each volume to select puzzles to solve. Scroll "
              "left and right to see all available volumes and puzzles.");
    json dump = run.Dump();
    EXPECT_TRUE(dump["player"]["orvane"].get<bool>());
    // The sixteen country volumes, then the player's own pictures.
    ASSERT_EQ(dump["menu"]["volumes"].size(), 17u);
    EXPECT_EQ(dump["menu"]["volumes"][0]["vol"], 12);
    ASSERT_EQ(run.Script("click Menu/volumesList/1\nwait 0.3\nclick Menu/levelsList/0\nwait 3\n"),
              0);
    ASSERT_EQ(run.Dump()["board"]["vol"], 12);
    ASSERT_EQ(run.Script(SolveTheRest(run)), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["player"]["levels"].size(), 2u);
    EXPECT_EQ(dump["player"]["levels"][1]["id"], "12_1");
}

// On a desktop the game boots into the main menu, where the profiles live.
TEST(FirstSession, OnADesktopASecondProfilePlaysBesideTheFirst) {
    ScenarioOptions options;
    options.variant = "desktop";
    options.width = 1366;
    options.height = 768;
    WindowRun run = WindowRun::Of(options);
    ASSERT_EQ(run.Script("wait 1.2\n"), 0);
    ASSERT_EQ(run.Dump()["mainMenu"]["welcome"], "Welcome: Player");
    ASSERT_EQ(run.Script("click MainMenu/play\nwait 1.2\n"), 0);
    ASSERT_EQ(run.Dump()["screen"], "game");
    FirstWin(run);
    EnterGame(run, "game2",
              "Here is a list of volumes. Click on each volume to select puzzles to solve. Scroll "
              "left and right to see all available volumes and puzzles.");
    ASSERT_EQ(run.Script("click Menu/volumesList/1\nwait 0.3\nclick Menu/levelsList/0\nwait 3\n"),
              0);
    ASSERT_EQ(run.Script(SolveTheRest(run)), 0);
    ASSERT_EQ(run.Dump()["player"]["levels"].size(), 2u);

    // The desktop's browser leads back to the main menu: a second profile, chosen and played.
    ASSERT_EQ(run.Script("click continueRightButton\nwait 1.2\nclick MessageBox/cancel\n"
                         "click Menu/mainMenuButton\nwait 2.5\n"),
              0);
    ASSERT_EQ(run.Dump()["screen"], "menu");
    ASSERT_EQ(run.Script("click MainMenu/profiles\nwait 0.4\nclick Profiles/new\nwait 0.4\n"
                         "type Zo\u00eb\nclick NewGame/msgboxyes\nwait 0.6\n"),
              0);
    json dump = run.Dump();
    EXPECT_EQ(dump["settings"]["profile"], 1);
    EXPECT_EQ(dump["mainMenu"]["welcome"], "Welcome: Zo\u00eb");
    ASSERT_EQ(run.Script("click MainMenu/play\nwait 1.2\n"), 0);
    dump = run.Dump();
    ASSERT_EQ(dump["screen"], "game");
    EXPECT_EQ(dump["player"]["name"], "Zo\u00eb");
    EXPECT_EQ(dump["player"]["tutorial"], 0) << "a new profile starts with the tutorial";
    // The game chosen is the first profile's own: the new one starts on the first game.
    EXPECT_EQ(dump["board"]["vol"], 1);
    ASSERT_EQ(run.Script("wait 2.5\n" + FinishTutorial()), 0);
    ASSERT_EQ(run.Script(SolveTheRest(run)), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["player"]["id"], 1);
    ASSERT_EQ(dump["player"]["levels"].size(), 1u);
    EXPECT_EQ(dump["player"]["levels"][0]["id"], "1_1");

    // The first profile's progress is as it was left.
    std::string stored = run.DataDir() + "/profile0.dat";
    const auto bytes = engine::DataFile::ReadAll(stored);
    ASSERT_TRUE(bytes);
    const auto first = game::PlayerData::FromBytes(*bytes);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Player");
    ASSERT_EQ(first->levels->size(), 2u);
    EXPECT_EQ((*first->levels)[1].id, "12_1");
}

} // namespace
