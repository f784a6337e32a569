/*
 * Checks the shared question window: its two Show forms, its button handlers, its captions and the
 * pause it holds while open. One box is reused for each question, so many tests call Show
 * repeatedly and make sure that nothing of an earlier question remains except the captions, which
 * are kept on purpose. The last tests follow the Escape key through Player to QuitQuestion, which
 * asks through the same box.
 */
#include "game/windows/MessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/Player.h"
#include "game/windows/DidYouKnow.h"
#include "game/windows/Help.h"
#include "game/windows/QuitQuestion.h"
#include "game/windows/WindowsFixture.h"

#include <string>
#include <vector>

using namespace game;

namespace {

class MessageBoxTest : public WindowsFixture {
protected:
    // The helpers go through the static slots on each call, so they hold no pointer from one test
    // to the next.
    static MessageBox& Box() { return *MessageBox::wnd; }
    static bool Paused() { return Player::player->pause; }
    static engine::Vector2 OkPosition() { return Box().ok->gameObject->localPosition; }
    static bool CancelShown() { return Box().cancel->gameObject->ActiveInHierarchy(); }
};

TEST_F(MessageBoxTest, EveryWindowRegistersHiddenWhenItsScreenOpens) {
    ASSERT_NE(MessageBox::wnd, nullptr);
    ASSERT_NE(DidYouKnow::wnd, nullptr);
    ASSERT_NE(Help::wnd, nullptr);
    EXPECT_FALSE(MessageBox::wnd->IsShown());
    EXPECT_FALSE(DidYouKnow::wnd->IsShown());
    EXPECT_FALSE(Help::wnd->IsShown());
    // Player reaches the question through this function pointer, which has to be set by the time
    // the screen is open; Escape depends on it.
    EXPECT_EQ(Player::quitQuestion, &QuitQuestion::Ask);
    // The centre is the midpoint between OK and Cancel, so it is correct only if taken while OK
    // still stands at its default place.
    EXPECT_EQ(Box().okCenterPosition,
              (Box().okDefaultPosition + Box().cancel->gameObject->localPosition) * 0.5f);
}

TEST_F(MessageBoxTest, MessageOnlyFormCentresALoneOkThatOnlyCloses) {
    Box().Show("toomanyprofiles", false);
    EXPECT_TRUE(Box().IsShown());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Box().message->text, "You can't create more than 5 profiles.");
    EXPECT_FALSE(CancelShown());
    EXPECT_EQ(OkPosition(), Box().okCenterPosition);
    // With no action given, OK carries one listener, the one that closes the box.
    EXPECT_EQ(Box().ok->ListenerCount(), 1u);

    Tap(*Box().ok);
    EXPECT_FALSE(Box().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
}

TEST_F(MessageBoxTest, OkRunsTheActionBeforeClosingAndCancelAfter) {
    std::vector<std::string> calls;
    // Each handler notes whether the box was still shown when it ran. The text is captured by
    // value because the handler is called after record has returned.
    auto record = [&](const std::string& what) {
        return [&calls, what] {
            calls.push_back(what + (MessageBox::wnd->IsShown() ? " open" : " closed"));
        };
    };
    // The two buttons differ in order: OK runs its action while the box is open, Cancel closes
    // first. A handler that opens another box from OK would have it closed again straight away.
    Box().Show("deleteprofile", true, record("ok"), record("cancel"));
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(OkPosition(), Box().okDefaultPosition);
    Tap(*Box().ok);

    Box().Show("deleteprofile", true, record("ok"), record("cancel"));
    Tap(*Box().cancel);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok open", "cancel closed"}));
}

TEST_F(MessageBoxTest, CaptionFormSetsBothCaptionsAndTheMessageFormKeepsThem) {
    Box().Show(
        "restart", [] {}, "yes", "no", true);
    EXPECT_EQ(Box().message->text, "Are you sure you want to restart the game?");
    EXPECT_EQ(Box().okText->text, "Yes");
    EXPECT_EQ(Box().cancelText->text, "No");
    Tap(*Box().cancel);

    // This form takes no captions, so those of the previous question stay. A caller that needs
    // particular wording has to use the caption form.
    Box().Show("deleteprofile", true);
    EXPECT_EQ(Box().okText->text, "Yes");
    EXPECT_EQ(Box().cancelText->text, "No");
}

// The captions were set in another language and are not passed again, so the box cannot simply
// keep the finished words; they must be translated anew.
TEST_F(MessageBoxTest, CaptionsFollowALanguageChosenWhileTheBoxWasClosed) {
    Box().Show(
        "restart", [] {}, "yes", "no", true);
    Tap(*Box().cancel);
    Player::player->lang = "de";
    RunFrames(1);
    Box().Show("deleteprofile", true);
    EXPECT_EQ(Box().okText->text, "Ja");
    EXPECT_EQ(Box().cancelText->text, "Nein");
}

TEST_F(MessageBoxTest, MessageThatIsNoKeyIsShownUnchanged) {
    // The samples include an empty text, a plain word that could be taken for a key, and markup
    // with a line break.
    const std::vector<std::string> messages{"You found 7 coins!", "", "Play", "<b>Bold</b>\nline"};
    for (const std::string& text : messages) {
        Box().Show(text, false);
        EXPECT_EQ(Box().message->text, text);
    }
}

// Three questions are opened without closing any, in both forms. A listener left over from the
// first two would show up as an extra entry in calls or a second click sound.
TEST_F(MessageBoxTest, CancelAfterSeveralBoxesClicksOnceAndRunsOnlyTheCurrentHandlers) {
    std::vector<std::string> calls;
    Box().Show(
        "deleteprofile", true, [&] { calls.push_back("ok 1"); },
        [&] { calls.push_back("cancel 1"); });
    Box().Show(
        "restart", [&] { calls.push_back("ok 2"); }, "yes", "no", true);
    Box().Show(
        "quittext", true, [&] { calls.push_back("ok 3"); }, [&] { calls.push_back("cancel 3"); });
    Tap(*Box().cancel);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel 3"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
    EXPECT_FALSE(Paused());
}

TEST_F(MessageBoxTest, BackdropTakesThePressesMeantForWhatLiesBehind) {
    Box().Show("quittext", true);
    // The press goes to the position of the button behind, where the backdrop must catch it. The
    // same tap succeeds once the box is closed, which proves that the button works.
    Tap(*behind);
    EXPECT_EQ(behindClicks, 0);
    Tap(*Box().cancel);
    Tap(*behind);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(MessageBoxTest, EscapeAsksTheQuitQuestionOnlyWhenNothingPauses) {
    Player::player->pause = true;
    // The key press is only queued here and is handled during the next frame.
    engine::Input::QueueEscape();
    RunFrames(1);
    EXPECT_FALSE(Box().IsShown());

    Player::player->pause = false;
    engine::Input::QueueEscape();
    RunFrames(1);
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().message->text, "Quit the game?");
    EXPECT_EQ(Box().okText->text, "OK");
    EXPECT_EQ(Box().cancelText->text, "Cancel");
    EXPECT_TRUE(CancelShown());
    EXPECT_TRUE(Paused());

    // Open, the box pauses the game: Escape again asks nothing new.
    Box().message->text = "marker";
    engine::Input::QueueEscape();
    RunFrames(1);
    EXPECT_EQ(Box().message->text, "marker");
}

// Cancel is tried first, while no quit has been requested; after OK the flag could no longer show
// that Cancel leaves it alone.
TEST_F(MessageBoxTest, QuitQuestionOkQuitsAndCancelOnlyCloses) {
    QuitQuestion::Ask();
    Tap(*Box().cancel);
    EXPECT_FALSE(engine::Platform::QuitRequested());
    EXPECT_FALSE(Box().IsShown());

    QuitQuestion::Ask();
    Tap(*Box().ok);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_FALSE(Box().IsShown());
}

} // namespace
