#include "app/Program.h"
#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenario/NameFieldScreen.h"
#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

// Typing a name as a player does, committed text and input-method compositions, through the
// scripted driver into the name field of a window.
namespace {

struct FieldState {
    // Stays -1 when the program does not start, which fails the test's check for 0.
    int status = -1;
    std::string text;        // typed
    std::string composition; // being composed
    std::string shown;       // on the field's label, caret taken out
    std::string underlined;  // of the label, caret taken out
};

// Takes out every bar, not just the caret, so a case whose name contains one could not be checked
// with this.
std::string WithoutCaret(std::string text) {
    std::erase(text, '|');
    return text;
}

FieldState TypeIntoNameField(const std::string& script, const std::string& systemLanguage) {
    RegisterNameFieldScreen();
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = FreshFolder("name-field");
    options.screen = "name_field";
    options.lang = systemLanguage;
    options.fixedDt = 1.0f / 60;
    app::Program program(options);
    FieldState state;
    if (!program.Ok()) return state;
    app::ScriptDriver driver(program);
    std::istringstream lines("frames 2\nclick NameWindow/field\n" + script);
    state.status = driver.Run(lines);
    engine::GameObject* object = engine::Scene::Root().Find("NameWindow/field");
    const auto* field = object ? object->GetComponent<engine::InputField>() : nullptr;
    if (!field) return state;
    const engine::Text& label = *field->textComponent;
    state.text = field->text;
    state.composition = field->Composition();
    state.shown = WithoutCaret(label.text);
    state.underlined = WithoutCaret(
        label.text.substr(label.underlineFrom, label.underlineTo - label.underlineFrom));
    return state;
}

struct TypingCase {
    const char* name;
    std::string systemLanguage;
    std::string script;
    FieldState expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class NameFieldScenarioTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NameFieldScenarioTest, ShowsWhatIsTypedAndWhatIsBeingComposed) {
    const TypingCase& c = GetParam();
    const FieldState state = TypeIntoNameField(c.script, c.systemLanguage);
    EXPECT_EQ(state.status, 0) << c.name;
    EXPECT_EQ(state.text, c.expected.text) << c.name;
    EXPECT_EQ(state.composition, c.expected.composition) << c.name;
    EXPECT_EQ(state.shown, c.expected.shown) << c.name;
    EXPECT_EQ(state.underlined, c.expected.underlined) << c.name;
}

// In "Japanese committed" 太郎 replaces たろう as the composition, and typing 太郎 then commits it: the
// text is 山田太郎 and nothing is left composed or underlined. In the Backspace case the \b must
// remove neither the ë of the text nor the composed é.
INSTANTIATE_TEST_SUITE_P(
    Typing, NameFieldScenarioTest,
    ::testing::Values(TypingCase{"Japanese while composing",
                                 "ja",
                                 "type 山田\ncompose たろう\n",
                                 {0, "山田", "たろう", "山田たろう", "たろう"}},
                      TypingCase{"Japanese committed",
                                 "ja",
                                 "type 山田\ncompose たろう\ncompose 太郎\ntype 太郎\n",
                                 {0, "山田太郎", "", "山田太郎", ""}},
                      TypingCase{"Chinese from pinyin",
                                 "zh",
                                 "compose wang xiao\ntype 王小\ncompose ming\ntype 明\n",
                                 {0, "王小明", "", "王小明", ""}},
                      TypingCase{"a composition given up",
                                 "ko",
                                 "type 김\ncompose 민\ncompose\n",
                                 {0, "김", "", "김", ""}},
                      TypingCase{"Backspace is the input method's while it composes",
                                 "en",
                                 "type Zoë\ncompose é\ntype \b\n",
                                 {0, "Zoë", "é", "Zoëé", "é"}},
                      TypingCase{"typed tags stay text",
                                 "en",
                                 "type <b>Bo</b>\n",
                                 {0, "<b>Bo</b>", "", "<b>Bo</b>", ""}}),
    [](const auto& info) {
        // GoogleTest does not accept spaces or punctuation in a parameter name, so "Japanese while
        // composing" becomes "Japanesewhilecomposing". Names must still differ once stripped.
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

} // namespace
