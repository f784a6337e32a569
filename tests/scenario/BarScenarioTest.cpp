// The in-game bar driven through the scripted driver on real levels, read back from the
// state dump's "ui" part.
#include "scenario/ScenarioFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace game;

namespace {

using nlohmann::json;

// The build and the slide-in are over and the screen's fader has cleared.
const std::string kSettle = "wait 2.5\n";

ScenarioResult RunGame(const std::string& script, const PlayerData& profile) {
    ScenarioOptions options;
    options.screen = "game";
    // The fixed seed matters to tests that take cell positions from OpeningBoard and tap them in a
    // run of their own: both runs must show the same board.
    options.seed = 7;
    options.profile = profile;
    ScenarioResult run = RunScenario(kSettle + script, options);
    // A failed script is reported with its text, but the run is still returned and the checks
    // after it go on.
    EXPECT_EQ(run.status, 0) << script;
    return run;
}

// A dump written in the middle of a script, read back.
struct MidDump {
    // One test keeps three of these at once, so each call of FreshFolder has to give a folder of
    // its own, or the dumps would overwrite each other.
    std::string path = FreshFolder("bar") + "/mid.json";
    std::string Command() const { return "dump " + path + "\n"; }
    // The file exists only once RunGame has played the script holding Command, so read it after
    // that.
    json Read() const { return json::parse(std::ifstream(path)); }
};

// The first level as a finished-tutorial profile sees it before any mark.
const json& OpeningBoard() {
    // Played once, on first use, and shared by later callers as a constant.
    static const json board = RunGame("", FinishedTutorialProfile()).dump["board"];
    return board;
}

// Taps on every cell still to be painted on page `clr`.
std::string PaintPage(const json& board, int clr) {
    std::ostringstream script;
    // Cells are stored by row, so the index is [y][x], while the script command takes x first. A 0
    // marks a cell to paint and -1 one that stays empty.
    const auto& cells = board["pages"][clr]["cells"];
    for (size_t y = 0; y < cells.size(); ++y)
        for (size_t x = 0; x < cells[y].size(); ++x)
            if (cells[y][x] == 0) script << "cell " << x << " " << y << "\n";
    return script.str();
}

// A cell that colour `clr` must leave empty: painting it there is a mistake.
std::string WrongTap(const json& board, int clr) {
    const auto& cells = board["pages"][clr]["cells"];
    for (size_t y = 0; y < cells.size(); ++y)
        for (size_t x = 0; x < cells[y].size(); ++x)
            if (cells[y][x] == -1)
                return "cell " + std::to_string(x) + " " + std::to_string(y) + "\n";
    // Without such a cell the test is marked as failed, and the empty string adds no command to
    // the script.
    ADD_FAILURE() << "page " << clr << " has no empty cell";
    return {};
}

bool Played(const json& dump, const std::string& sound) {
    const auto& sfx = dump["audio"]["sfx"];
    // Finds the sound anywhere in the record, whatever was played before or after it.
    return std::find(sfx.begin(), sfx.end(), sound) != sfx.end();
}

bool Shown(const json& dump, const std::string& window) {
    // The window must be a key of the dump: operator[] on a constant json object does not add a
    // missing one.
    return dump["windows"][window]["shown"].get<bool>();
}

TEST(BarScenario, FourColoursLeaveTheLastTwoButtonsPadlocked) {
    const json dump = RunGame("", FinishedTutorialProfile(10, 10)).dump;
    ASSERT_EQ(dump["board"]["colors"].size(), 4u);
    const auto& buttons = dump["ui"]["buttons"];
    ASSERT_EQ(buttons.size(), 6u);
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(buttons[b]["color"], b < 4) << b;
        EXPECT_EQ(buttons[b]["padlock"], b >= 4) << b;
        EXPECT_EQ(buttons[b]["active"], b == 0) << b;
    }
    EXPECT_EQ(dump["ui"]["colorsLeft"], "4");
    EXPECT_EQ(dump["ui"]["size"], "20x18");
}

TEST(BarScenario, TheButtonOfASolvedColourDoesNothing) {
    // Painting all of page 0 completes colour 0 and moves the board to colour 1. The click then
    // asks for colour 0 again and must change nothing.
    const json dump =
        RunGame(PaintPage(OpeningBoard(), 0) + "click UI/buttons/0\n", FinishedTutorialProfile())
            .dump;
    EXPECT_EQ(dump["board"]["completeColors"], json::array({0}));
    EXPECT_EQ(dump["board"]["activeColor"], 1) << "the board moved on and stays there";
    EXPECT_EQ(dump["player"]["clr"], 1);
    EXPECT_TRUE(dump["ui"]["buttons"][0]["done"].get<bool>());
    EXPECT_FALSE(dump["ui"]["buttons"][0]["active"].get<bool>());
    EXPECT_TRUE(dump["ui"]["buttons"][1]["active"].get<bool>());
    // The first level has three colours, and one is done.
    EXPECT_EQ(dump["ui"]["colorsLeft"], "2");
}

TEST(BarScenario, ChangingTheColourReturnsToMarkingMode0) {
    const MidDump chosen;
    // The dump is taken between the two clicks. Without it the final mode 0 could just mean that
    // mode 1 was never chosen.
    const json dump = RunGame("click UI/mode/1\n" + chosen.Command() + "click UI/buttons/1\n",
                              FinishedTutorialProfile())
                          .dump;
    const json before = chosen.Read();
    EXPECT_EQ(before["board"]["mode"], 1);
    EXPECT_EQ(before["ui"]["mode"], json::array({true, false}));
    EXPECT_EQ(before["ui"]["modeSelected"], json::array({false, true}));
    EXPECT_EQ(dump["board"]["activeColor"], 1);
    EXPECT_EQ(dump["board"]["mode"], 0);
    EXPECT_EQ(dump["ui"]["modeSelected"], json::array({true, false}));
}

TEST(BarScenario, WithoutHintsTheHintButtonOpensTheHintShop) {
    PlayerData profile = FinishedTutorialProfile();
    profile.hints = 0;
    const json dump = RunGame("click UI/hint\n", profile).dump;
    EXPECT_TRUE(dump["ui"]["addMoreHints"].get<bool>());
    EXPECT_EQ(dump["ui"]["hintLabel"], "0");
    EXPECT_TRUE(Shown(dump, "HintShop"));
    EXPECT_TRUE(Played(dump, "btn"));
}

TEST(BarScenario, AHintIsSpentAndShown) {
    PlayerData profile = FinishedTutorialProfile();
    // With exactly one hint left, the click must spend it and not open the shop, even though the
    // count ends at 0.
    profile.hints = 1;
    const json dump = RunGame("click UI/hint\n", profile).dump;
    EXPECT_EQ(dump["player"]["hints"], 0);
    EXPECT_EQ(dump["ui"]["hintLabel"], "0");
    EXPECT_FALSE(Shown(dump, "HintShop"));
    EXPECT_FALSE(dump["board"]["hint"].is_null()) << "the marker shows a cell";
}

TEST(BarScenario, WithoutUndosUndoOpensItsShopOnlyOnceTheBoardIsPlayed) {
    PlayerData profile = FinishedTutorialProfile();
    profile.undos = 0;
    const MidDump unplayed;
    // The same click comes twice, before and after a tap on a cell. Only the second may open the
    // shop, and the dump between them keeps the two apart.
    const json dump =
        RunGame("click UI/undo\n" + unplayed.Command() + "cell 0 0\nclick UI/undo\n", profile).dump;
    const json before = unplayed.Read();
    EXPECT_FALSE(Shown(before, "UndoShop"));
    EXPECT_TRUE(Played(before, "btn")) << "the button still clicks";
    EXPECT_TRUE(Shown(dump, "UndoShop"));
    EXPECT_EQ(dump["ui"]["undoCount"], "0");
}

TEST(BarScenario, AResumedLevelKeepsItsColourAndItsClockDropsTheHours) {
    const json& opening = OpeningBoard();
    PlayerData profile = FinishedTutorialProfile();
    // A saved board holds one value per cell for each colour page, so its size must be width *
    // height * colours of this level.
    const size_t cells =
        opening["w"].get<size_t>() * opening["h"].get<size_t>() * opening["colors"].size();
    profile.currentLevel = std::make_shared<std::vector<int32_t>>(cells, 0);
    profile.leveltime = 3600 + 2 * 60 + 3; // 1:02:03
    profile.clr = 2;
    const json dump = RunGame("", profile).dump;
    const float time = dump["board"]["time"];
    // The clock starts at 3723 and runs on while the screen settles. Staying below 3780 keeps it
    // inside the same minute, which the text worked out below relies on.
    ASSERT_GE(time, 3723.0f);
    ASSERT_LT(time, 3780.0f);
    // 1:02:ss shows as 02:ss, the seconds as whole seconds.
    const int seconds = static_cast<int>(time) - 3720;
    // A time of 3725.4 gives 5 seconds and the text "02:05"; the zero is added below ten.
    EXPECT_EQ(dump["ui"]["time"], (seconds < 10 ? "02:0" : "02:") + std::to_string(seconds));
    EXPECT_EQ(dump["board"]["activeColor"], 2);
    EXPECT_EQ(dump["player"]["clr"], 2);
    EXPECT_TRUE(dump["ui"]["buttons"][2]["active"].get<bool>());
}

TEST(BarScenario, OneUsedLifeShowsTwoHearts) {
    PlayerData profile = FinishedTutorialProfile();
    profile.depletedLifes = 1;
    const json dump = RunGame("", profile).dump;
    // Three hearts less the one used.
    EXPECT_EQ(dump["ui"]["hearts"], 2);
    EXPECT_FALSE(Shown(dump, "OutOfLives"));
}

TEST(BarScenario, TheThirdLostLifeOpensTheReviveWindowOnce) {
    PlayerData profile = FinishedTutorialProfile();
    // Two lives are gone already, so a single wrong tap takes the third.
    profile.depletedLifes = 2;
    profile.gold = 200;
    const MidDump lost;
    const json dump =
        RunGame(WrongTap(OpeningBoard(), 0) + lost.Command() + "click OutOfLives/buy\nwait 1\n",
                profile)
            .dump;
    // Written right after the wrong tap, before the revive: no hearts left and the window open.
    const json atThree = lost.Read();
    EXPECT_EQ(atThree["player"]["depletedLifes"], 3);
    EXPECT_EQ(atThree["ui"]["hearts"], 0);
    EXPECT_TRUE(Shown(atThree, "OutOfLives"));
    // Revived: one heart back, and the window stays closed.
    EXPECT_EQ(dump["player"]["depletedLifes"], 2);
    EXPECT_EQ(dump["ui"]["hearts"], 1);
    EXPECT_FALSE(Shown(dump, "OutOfLives"));
    EXPECT_FALSE(dump["player"]["pause"].get<bool>());
}

// A coin shop opened from a window that holds the pause, and closed again: the window beneath
// stays as it was (its backdrop does not fade in a second time) and the clock stays stopped.
TEST(BarScenario, ACoinShopClosingOverAShopOrTheReviveWindowLeavesItAndTheClockAsTheyWere) {
    struct Case {
        std::string window;
        std::string open;           // opens the window, through the bar or through play
        std::string notEnoughCoins; // the purchase that opens the coin shop
        PlayerData profile;
    };
    PlayerData lastLife = FinishedTutorialProfile();
    lastLife.depletedLifes = 2;
    // Ten coins are too few for either purchase, so both clicks lead to the coin shop.
    lastLife.gold = 10;
    PlayerData noHints = FinishedTutorialProfile();
    noHints.hints = 0;
    noHints.gold = 10;
    const std::vector<Case> cases{
        {"OutOfLives", WrongTap(OpeningBoard(), 0), "click OutOfLives/buy\n", lastLife},
        {"HintShop", "click UI/hint\n", "click HintShop/buy/0\n", noHints}};
    for (const Case& c : cases) {
        const MidDump underBank, firstFrame, later;
        // The first wait lets the backdrop of the window finish darkening and the second lets the
        // coin shop settle. The state is then dumped under the coin shop, right after its closing
        // and one frame later; the final dump follows a second after that.
        const json dump =
            RunGame(c.open + "wait 1.5\n" + c.notEnoughCoins + "wait 1.5\n" + underBank.Command() +
                        "click Bank/close\n" + firstFrame.Command() + "frames 1\n" +
                        later.Command() + "wait 1\n",
                    c.profile)
                .dump;
        const json before = underBank.Read();
        // Both windows must be open here, or the comparisons after the closing would prove
        // nothing.
        ASSERT_TRUE(Shown(before, "Bank")) << c.window;
        ASSERT_TRUE(Shown(before, c.window)) << c.window;
        const float backdrop = before["windows"][c.window]["backdrop"];
        // The backdrop has to be dark already, so that a second fade from clear would show as a
        // lower value.
        EXPECT_GE(backdrop, 0.6f) << c.window;
        // Three moments, because a restarted fade or clock might show at once, on the next frame,
        // or only after some time.
        for (const json& after : {firstFrame.Read(), later.Read(), dump}) {
            EXPECT_FALSE(Shown(after, "Bank")) << c.window;
            EXPECT_TRUE(Shown(after, c.window)) << c.window;
            EXPECT_EQ(after["windows"][c.window]["backdrop"], backdrop) << c.window;
            EXPECT_TRUE(after["player"]["pause"].get<bool>()) << c.window;
            // Exactly equal, since a paused clock does not advance at all.
            EXPECT_EQ(after["board"]["time"], before["board"]["time"]) << c.window;
        }
    }
}

TEST(BarScenario, ASolvedLevelFadesTheBarOut) {
    const json& opening = OpeningBoard();
    std::string solve;
    // The pages are painted in order without clicking a colour button, since the board moves on by
    // itself when a colour is complete.
    for (size_t clr = 0; clr < opening["colors"].size(); ++clr)
        solve += PaintPage(opening, static_cast<int>(clr));
    const json dump = RunGame(solve + "wait 1.5\n", FinishedTutorialProfile()).dump;
    // Shows that the level really was won; otherwise the bar would have no reason to fade.
    ASSERT_GT(dump["board"]["win"].get<float>(), 0.0f);
    EXPECT_EQ(dump["ui"]["alpha"], 0.0f);
    // A bar that can no longer be seen must not catch presses either.
    EXPECT_FALSE(dump["ui"]["blocksPresses"].get<bool>());
    for (size_t b = 0; b < opening["colors"].size(); ++b)
        EXPECT_TRUE(dump["ui"]["buttons"][b]["done"].get<bool>()) << b;
}

} // namespace
