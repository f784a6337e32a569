/*
 * Drives the two options windows through scripted clicks and reads the results from the state
 * dump. The windows and the player are reached through static pointers, so a WindowRun must exist
 * and have run its first script before they are used.
 */
#include "game/profile/Player.h"
#include "game/windows/Options.h"
#include "game/windows/OptionsPC.h"
#include "scenario/ShopsWindowRun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(OptionsScenario, CancelRestoresCoverAndDifficultyButKeepsTheLanguage) {
    WindowRun run({});
    ASSERT_EQ(run.Script("wait 2\n"), 0);
    // Set before the window is shown, so these are the values that cancel has to bring back: the
    // cover goes from 5 to 2 by the click and returns to 5.
    game::Player::player->cover = 5;
    game::Player::player->hard = 0;
    game::Options::wnd->Show();
    ASSERT_EQ(run.Script("frames 2\nclick Options/covers/2\nclick Options/checkbox/1\n"
                         "click Options/langIcons/2\nframes 2\n"),
              0);
    auto dump = run.Dump();
    EXPECT_EQ(dump["player"]["cover"], 2);
    EXPECT_EQ(dump["windows"]["Options"]["message"],
              "Les nombres ne sont barrés qu\u2019une fois la ligne ou la colonne enti\u00e8rement "
              "remplie.");
    ASSERT_EQ(run.Script("click Options/cancel\nframes 2\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["windows"]["Options"]["shown"], false);
    EXPECT_EQ(dump["player"]["cover"], 5);
    EXPECT_EQ(dump["player"]["hard"], 0);
    EXPECT_EQ(dump["player"]["lang"], "fr");
    EXPECT_EQ(dump["player"]["pause"], false);
}

TEST(OptionsScenario, TheSoundVolumeFollowsItsSliderAndSurvivesARestart) {
    std::string dataDir;
    {
        // This run lives in an inner block so that it is gone before the second one starts on the
        // same data folder; only the folder's name is carried over.
        WindowRun run({1366, 768, "en", ""});
        dataDir = run.DataDir();
        ASSERT_EQ(run.Script("wait 2\n"), 0);
        game::OptionsPC::wnd->Show();
        ASSERT_EQ(run.Script("wait 0.5\nclick OptionsPC/soundvolume\nframes 1\n"), 0);
        EXPECT_NEAR(run.Dump()["settings"]["sound"].get<float>(), 0.5f, 0.01f);
        ASSERT_EQ(run.Script("click OptionsPC/close\nwait 0.5\n"), 0);
        EXPECT_EQ(run.Dump()["windows"]["OptionsPC"]["shown"], false);
    }
    WindowRun again({1366, 768, "en", dataDir});
    ASSERT_EQ(again.Script("frames 1\n"), 0);
    EXPECT_NEAR(again.Dump()["settings"]["sound"].get<float>(), 0.5f, 0.01f);
    // The music slider was not touched, so its volume must come back as 0.3 and not take on the
    // sound's 0.5.
    EXPECT_NEAR(again.Dump()["settings"]["music"].get<float>(), 0.3f, 0.01f);
}

} // namespace
