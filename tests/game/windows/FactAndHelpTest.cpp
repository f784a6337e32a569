/*
 * Checks the two simple information windows, DidYouKnow and Help, mainly for how they treat the
 * shared pause flag of the player. Neither sets it on opening, but closing the fact window clears
 * it while closing Help leaves it alone. The tests also cover the click sound, the listener count,
 * the labels' language and the backdrop.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/Player.h"
#include "game/windows/DidYouKnow.h"
#include "game/windows/Help.h"
#include "game/windows/WindowsFixture.h"

#include <string>
#include <vector>

using namespace game;

namespace {

using FactAndHelpTest = WindowsFixture;

// The argument looks like a text key on purpose: the window must show it as it stands, without a
// lookup.
TEST_F(FactAndHelpTest, FactWindowShowsTheTextAsGivenWithoutPausing) {
    DidYouKnow& facts = *DidYouKnow::wnd;
    facts.Show("level_9_2_desc");
    EXPECT_TRUE(facts.IsShown());
    EXPECT_EQ(facts.text->text, "level_9_2_desc");
    EXPECT_FALSE(Player::player->pause);
    Tap(*facts.ok);
    EXPECT_FALSE(facts.IsShown());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
}

// Showing twice before the tap also proves that the listener on OK is not added a second time. The
// pause is set after both calls, so only the closing can have cleared it.
TEST_F(FactAndHelpTest, ClosingTheFactWindowEndsAPauseSetByAnother) {
    DidYouKnow& facts = *DidYouKnow::wnd;
    facts.Show("Mexicans didn't invent the sombrero.");
    facts.Show("A second fact.");
    Player::player->pause = true;
    Tap(*facts.ok);
    EXPECT_FALSE(Player::player->pause);
    EXPECT_EQ(facts.ok->ListenerCount(), 1u);
}

// No frame is run between Show and the reads, so the labels must already be translated when Show
// returns.
TEST_F(FactAndHelpTest, WindowLabelsAreInThePlayersLanguageFromTheFrameTheyOpen) {
    Player::player->lang = "de";
    DidYouKnow::wnd->Show("");
    const engine::GameObject& window = *DidYouKnow::wnd->gameObject;
    EXPECT_EQ(window.Find("title")->GetComponent<engine::Text>()->text, "Wusstest du schon?");
    EXPECT_EQ(window.Find("ok/okText")->GetComponent<engine::Text>()->text, "OK");
}

TEST_F(FactAndHelpTest, HelpNeitherPausesNorFadesAndItsOkOnlyHides) {
    Help& help = *Help::wnd;
    const float backdrop = BackdropAlpha(*help.gameObject);
    help.Show();
    EXPECT_TRUE(help.IsShown());
    EXPECT_FALSE(Player::player->pause);
    RunFrames(10);
    EXPECT_EQ(BackdropAlpha(*help.gameObject), backdrop);

    // Set after opening, so that OK is seen to leave a pause it did not make.
    Player::player->pause = true;
    Tap(*help.ok);
    EXPECT_FALSE(help.IsShown());
    EXPECT_TRUE(Player::player->pause);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
    EXPECT_EQ(help.ok->ListenerCount(), 1u);
}

} // namespace
