/*
 * Checks the link between SDL's text input and an input field in both directions: the field's
 * focus turns the system's text input on and off, and SDL's editing and typing events end up in
 * the field. The events travel in two legs. Pump moves them from SDL's queue into Input's and
 * takes them out for inspection, then the test queues them again and runs a frame to carry them to
 * the focused field.
 */
#include "engine/EngineFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/InputField.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A headless window with one input field in the middle of the screen.
class WindowTextInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window = std::make_unique<Window>(true, 200, 100, "text input");
        ASSERT_TRUE(window->Ok());
        field = AddBox(Root(), "field", {0, 0}, {300, 60})->AddComponent<InputField>();
        RunFrames(1);
    }
    void TearDown() override {
        // Teardown runs SetUp backwards: the event system lets go first, then the window, then the
        // fixture beneath both.
        EventSystem::Reset();
        window.reset();
        EngineFixture::TearDown();
    }
    std::vector<Input::Raw> Pump() {
        bool pausedChanged = false, paused = false;
        window->PumpEvents(pausedChanged, paused);
        return Input::TakeQueued();
    }
    std::unique_ptr<Window> window;
    InputField* field = nullptr;
};

TEST_F(WindowTextInputTest, TheSystemsTextInputIsOnOnlyWhileAFieldHasTheFocus) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    Press({0, 0});
    Release({0, 0});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The field is 60 high around the centre, so it ends 30 below it and this press misses. The
    // press alone, without a release, takes the focus away.
    Press({0, -300});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTextInputTest, CompositionAndCommittedTextBecomeInput) {
    Press({0, 0});
    Release({0, 0});
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "にほ");
    // The position counts characters, not bytes: 1 is after the first kana, which is three bytes
    // in UTF-8.
    editing.edit.start = 1;
    SDL_PushEvent(&editing);
    SDL_Event longEditing{};
    longEditing.type = SDL_TEXTEDITING_EXT;
    // Whoever takes this event out of the queue frees its text with SDL_free, so it has to come
    // from SDL's own allocator. The text has 18 characters, so a start of 18 is its end.
    longEditing.editExt.text = SDL_strdup("にほんごのながいへんかんちゅうのぶん"); // over 32 bytes
    longEditing.editExt.start = 18;
    SDL_PushEvent(&longEditing);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "日本");
    SDL_PushEvent(&typed);

    const std::vector<Input::Raw> queued = Pump();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::TextComposing);
    EXPECT_EQ(queued[0].text, "にほ");
    EXPECT_EQ(queued[0].cursor, 1);
    EXPECT_EQ(queued[1].kind, Input::RawKind::TextComposing);
    EXPECT_EQ(queued[1].text, "にほんごのながいへんかんちゅうのぶん");
    EXPECT_EQ(queued[1].cursor, 18);
    EXPECT_EQ(queued[2].kind, Input::RawKind::TextTyped);
    EXPECT_EQ(queued[2].text, "日本");

    // Through the frame to the field, as a player's typing goes.
    for (const Input::Raw& raw : queued)
        Input::Queue(raw);
    RunFrames(1);
    // Neither composition is left in the text: the committed characters stand alone.
    EXPECT_EQ(field->text, "日本");
    EXPECT_EQ(field->Composition(), "");
}

} // namespace
} // namespace engine
