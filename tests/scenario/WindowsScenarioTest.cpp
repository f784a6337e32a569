#include "engine/platform/Platform.h"
#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The game screen after its fader has cleared, with Escape pressed.
const std::string kAskToQuit = "wait 2\nkey escape\nwait 0.5\n";

// One "btn" among the dumped sound effects is enough, whatever else was played.
bool PlayedClick(const nlohmann::json& dump) {
    for (const auto& name : dump["audio"]["sfx"])
        if (name == "btn") return true;
    return false;
}

TEST(WindowsScenario, AWindowOpenAsTheScreenChangesLeavesTheNextScreenUnpaused) {
    // Escape in the second between Play and the game's screen asks the quit question on the
    // main menu, which goes with its screen.
    ScenarioOptions options;
    options.variant = "desktop";
    options.screen = "menu";
    options.profile = FinishedTutorialProfile(1, 1);
    const ScenarioResult run =
        RunScenario("wait 2\nclick MainMenu/play\nframes 5\nkey escape\nwait 4\n", options);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dump["screen"], "game");
    EXPECT_FALSE(run.dump["windows"]["MessageBox"]["shown"]);
    EXPECT_FALSE(run.dump["player"]["pause"]);
    EXPECT_GT(run.dump["board"]["time"], 0) << "the play clock runs";
}

TEST(WindowsScenario, EscapeAsksTheQuitQuestionInThePlayersLanguage) {
    struct Case {
        std::string lang;
        std::string message;
        std::string okText;
        std::string cancelText;
    };
    const std::vector<Case> cases{
        {"en", "Quit the game?", "OK", "Cancel"},
        {"ja", "ゲームを終了しますか？", "OK", "キャンセル"},
        {"de", "Spiel beenden?", "OK", "Abbrechen"},
    };
    for (const Case& c : cases) {
        ScenarioOptions options;
        options.lang = c.lang;
        const ScenarioResult run = RunScenario(kAskToQuit, options);
        ASSERT_EQ(run.status, 0) << c.lang;
        const auto& box = run.dump["windows"]["MessageBox"];
        EXPECT_EQ(box["shown"], true) << c.lang;
        EXPECT_EQ(box["message"], c.message);
        EXPECT_EQ(box["okText"], c.okText);
        EXPECT_EQ(box["cancelText"], c.cancelText);
        EXPECT_EQ(run.dump["player"]["pause"], true);
        EXPECT_EQ(run.dump["windows"]["DidYouKnow"]["shown"], false);
        EXPECT_EQ(run.dump["windows"]["Help"]["shown"], false);
    }
}

TEST(WindowsScenario, CancelClosesTheQuitQuestionAndTheGameGoesOn) {
    const ScenarioResult run = RunScenario(kAskToQuit + "click MessageBox/cancel\nframes 2\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["windows"]["MessageBox"]["shown"], false);
    EXPECT_EQ(run.dump["player"]["pause"], false);
    EXPECT_TRUE(PlayedClick(run.dump));
    EXPECT_FALSE(engine::Platform::QuitRequested());
}

TEST(WindowsScenario, OkOnTheQuitQuestionQuits) {
    const ScenarioResult run = RunScenario(kAskToQuit + "click MessageBox/ok\nframes 1\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // Left set, the request would fail the Cancel test if that ran later in the same process.
    engine::Platform::ClearQuit();
}

TEST(WindowsScenario, HiddenWindowControlsCannotBeClicked) {
    const ScenarioResult run = RunScenario("wait 2\nclick MessageBox/cancel\n");
    // A nonzero status is the expected result here: the script could not carry out the click.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.dump["windows"]["MessageBox"]["shown"], false);
}

} // namespace
