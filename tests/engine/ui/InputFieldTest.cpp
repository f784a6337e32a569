/*
 * Drives a text field through the input queue, as a player would: a click gives it the focus, and
 * queued text or compositions reach it in the next frame. Two listeners record the changes and the
 * ends of an edit, so the tests check what was reported, and how often, as well as the final text.
 * Text that an input method is still composing shows in the label but stays out of the field's
 * text until it is typed for good.
 */
#include "engine/ui/InputField.h"

#include "engine/EngineFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputFieldTest : public EngineFixture {
protected:
    // The field covers y -30 to 30, and the second box gives a press at y -200 something else to
    // land on. The listeners write into this fixture's own lists.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = AddBox(Root(), "name", {0, 0}, {300, 60});
        field = object->AddComponent<InputField>();
        field->placeholder = object->AddChild("placeholder")->AddComponent<Text>();
        field->textComponent = object->AddChild("text")->AddComponent<Text>();
        field->AddValueChangedListener([this](const std::string& t) { changes.push_back(t); });
        field->AddEndEditListener([this](const std::string& t) { ends.push_back(t); });
        AddBox(Root(), "elsewhere", {0, -200}, {100, 100});
        RunFrames(1);
    }
    // Runs a frame so that the text has been handled on return. Backspace and enter go the same
    // way, as "\b" and "\n".
    void Type(const std::string& text) {
        Input::QueueText(text);
        RunFrames(1);
    }
    void Compose(const std::string& text, int cursor) {
        Input::QueueComposition(text, cursor);
        RunFrames(1);
    }
    // The field's label without its blinking caret, and the part of it underlined.
    std::string Shown() const {
        // The caret is a '|' inside the label's text, present or not depending on the moment. Only
        // the first one is erased, so a test using this must not type that character.
        std::string shown = field->textComponent->text;
        if (const size_t caret = shown.find('|'); caret != std::string::npos) shown.erase(caret, 1);
        return shown;
    }
    // The two offsets count bytes of the label with the caret in it, so the part is cut out first
    // and the caret removed after. For "ax|yz" the range holds "x|yz", which gives "xyz".
    std::string Underlined() const {
        const Text& label = *field->textComponent;
        std::string part =
            label.text.substr(label.underlineFrom, label.underlineTo - label.underlineFrom);
        std::erase(part, '|');
        return part;
    }
    void Focus() {
        Press({0, 0});
        Release({0, 0});
    }
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// A limit of 0 means no limit. Each string in the list is typed in a frame of its own.
struct TypingCase {
    const char* name;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
};

class InputFieldTypingTest : public InputFieldTest,
                             public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTypingTest, KeepsTheTypedCharacters) {
    const TypingCase& c = GetParam();
    field->characterLimit = c.limit;
    Focus();
    for (const auto& t : c.typed)
        Type(t);
    EXPECT_EQ(field->text, c.expected) << c.name;
}

// With limit 3, "äöüß" keeps three characters, which take six bytes; counting bytes would stop
// inside the second one. With limit 4, "ab" leaves two places, so "日本語" loses its last character.
// The third backspace after "日本" meets an empty text and must leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Typing, InputFieldTypingTest,
    ::testing::Values(
        TypingCase{"plain", 0, {"Ann", "a"}, "Anna"},
        TypingCase{"limit in characters, not bytes", 3, {"äöüß"}, "äöü"},
        TypingCase{"limit across inputs", 4, {"ab", "日本語"}, "ab日本"},
        TypingCase{"four-byte characters", 2, {"😀😀😀"}, "😀😀"},
        TypingCase{"backspace over a two-byte character", 0, {"aé", "\b"}, "a"},
        TypingCase{"backspace over a three-byte character", 0, {"日本", "\b", "\b", "\b"}, ""},
        TypingCase{"backspace frees room under the limit", 2, {"ab", "\b", "日"}, "a日"},
        TypingCase{"control characters are dropped", 0, {"a\tb"}, "ab"}));

TEST_F(InputFieldTest, TypingGoesNowhereWithoutFocus) {
    Type("abc");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, EnterEndsTheEditOnce) {
    Focus();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::Focus(), field);
    Type("Bo");
    // Enter is not added to the text and reports no change; it only ends the edit, so each list
    // holds a single entry.
    Type("\n");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo"}));
    Type("x");
    EXPECT_EQ(field->text, "Bo");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Focus();
    Type("Cy");
    // There is no release here: the press alone has to end the edit.
    Press({0, -200});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Cy"}));
}

TEST_F(InputFieldTest, ShowsThePlaceholderOnlyWhileEmptyAndNotFocused) {
    GameObject* placeholder = field->placeholder->gameObject;
    RunFrames(1);
    EXPECT_TRUE(placeholder->ActiveSelf());
    Focus();
    EXPECT_FALSE(placeholder->ActiveSelf());
    Type("\n");
    RunFrames(1);
    EXPECT_TRUE(placeholder->ActiveSelf());
    // The field has no focus now, so it is the text alone that hides the placeholder.
    field->SetText("Dee");
    RunFrames(1);
    EXPECT_FALSE(placeholder->ActiveSelf());
}

TEST_F(InputFieldTest, ShowsTheCompositionUnderlinedUntilItIsCommitted) {
    Focus();
    Type("名");
    Compose("にほん", 3);
    EXPECT_EQ(field->text, "名"); // not typed yet
    EXPECT_EQ(field->Composition(), "にほん");
    EXPECT_EQ(Shown(), "名にほん");
    EXPECT_EQ(Underlined(), "にほん");
    EXPECT_FALSE(field->textComponent->richText); // typed tags stay text
    Compose("日本", 2);                           // the method converted it
    EXPECT_EQ(Shown(), "名日本");
    // The commit arrives as ordinary text and has to clear the composition by itself, without an
    // empty one being queued first.
    Type("日本");
    EXPECT_EQ(field->text, "名日本");
    EXPECT_EQ(field->Composition(), "");
    EXPECT_EQ(Shown(), "名日本");
    EXPECT_EQ(Underlined(), "");
    // The two compositions in between were not reported, and the commit counts as one change.
    EXPECT_EQ(changes, (std::vector<std::string>{"名", "名日本"}));
}

TEST_F(InputFieldTest, TheCaretStandsAtTheInputMethodsCursor) {
    Focus();
    Type("a");
    Compose("xyz", 1);
    EXPECT_EQ(field->textComponent->text, "ax|yz"); // the caret is on early in each second
    EXPECT_EQ(Underlined(), "xyz");
    // A cursor beyond the last character is held at the end of the composition.
    Compose("xyz", 99);
    EXPECT_EQ(field->textComponent->text, "axyz|");
}

TEST_F(InputFieldTest, EnterAndBackspaceBelongToTheInputMethodWhileItComposes) {
    Focus();
    Type("ab");
    Compose("ちゅう", 3);
    // Both keys must leave the field alone here, or it would lose the "b" and then its focus. Once
    // the composition is empty, the same two keys work on the field again.
    Type("\b");
    Type("\n");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->text, "ab");
    EXPECT_EQ(field->Composition(), "ちゅう");
    Compose("", 0); // the method closed its composition
    Type("\b");
    EXPECT_EQ(field->text, "a");
    Type("\n");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, LosingTheFocusDropsTheComposition) {
    Compose("ignored", 0); // not focused
    EXPECT_EQ(field->Composition(), "");
    Focus();
    Compose("かん", 2);
    Press({0, -200});
    EXPECT_EQ(field->Composition(), "");
    // The end is reported once, with the committed text, which is empty; the composed characters
    // are not part of it.
    EXPECT_EQ(ends, (std::vector<std::string>{""}));
}

} // namespace
} // namespace engine
