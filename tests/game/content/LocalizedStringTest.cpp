#include "game/content/LocalizedString.h"

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/profile/Player.h"
#include "screens/SharedObjects.h"

#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

class LocalizedStringTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screens::SharedObjects::Add(Root());
        RunFrames(1);
        SetLanguage("en");
    }

    static void SetLanguage(std::optional<std::string> code) { Player::player->lang = code; }

    // A label whose layout text is `layoutText`, localised.
    static engine::Text* Label(const std::string& name, const std::string& layoutText) {
        // The text is set before LocalizedString is added, so the component finds its key there
        // when it starts.
        engine::GameObject* object = Root().AddChild(name);
        auto* text = object->AddComponent<engine::Text>();
        text->text = layoutText;
        object->AddComponent<LocalizedString>();
        return text;
    }
};

TEST_F(LocalizedStringTest, LanguageChangeRerendersStartedLabelsInTheNextFrame) {
    engine::Text* play = Label("play", "play");
    engine::Text* options = Label("options", "options");
    RunFrames(1);
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(options->text, "Options");

    SetLanguage("de");
    // Setting the language changes a field of the player and nothing else; the label keeps its old
    // text until a frame has run.
    EXPECT_EQ(play->text, "Play");
    RunFrames(1);
    EXPECT_EQ(play->text, "Spielen");
    EXPECT_EQ(options->text, "Optionen");

    SetLanguage(std::nullopt);
    RunFrames(1);
    EXPECT_EQ(play->text, "Play");
}

TEST_F(LocalizedStringTest, FirstFrameShowsTheLayoutKeyInThePlayersLanguage) {
    struct Case {
        std::string layoutText;
        std::optional<std::string> code;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"", "en", ""},
        {"", "jp", ""},
        {"helptap", "en", "Tap to continue."},
        {"helptap", "es", "helptap"}, // an empty cell shows the key
        {"level_104_8", "jp", "level_104_8"},
        {"Play", "de", "Play"}, // keys are case-sensitive
        {"Well done, Ana!", "fr", "Well done, Ana!"},
        {"play", "xx", "Play"},
        {"play", std::nullopt, "Play"},
        {"level_103_7", "en", "Pond"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.code);
        engine::Text* label = Label("label", c.layoutText);
        RunFrames(1);
        EXPECT_EQ(label->text, c.shown) << c.layoutText << " in " << c.code.value_or("(no code)");
        // Removes the label, so that the next case's language change and frame act on a fresh
        // label alone.
        engine::GameObject::Destroy(label->gameObject);
    }
}

TEST_F(LocalizedStringTest, EmptyLayoutTextStaysEmptyInEveryLanguage) {
    engine::Text* label = Label("empty", "");
    for (const char* code : {"en", "jp", "es", "ch", "fr", "de", "pt"}) {
        SetLanguage(code);
        RunFrames(1);
        EXPECT_EQ(label->text, "") << code;
    }
}

TEST_F(LocalizedStringTest, KeyHandedOverBeforeTheStartFollowsTheLanguage) {
    engine::Text* music = Label("music", "music_state_0");
    auto* localized = music->gameObject->GetComponent<LocalizedString>();
    // The key is replaced before the first frame. The start must keep it: taking the layout text
    // again would bring back music_state_0 and its text for muted sound.
    localized->key = "music_state_2";
    localized->LocalizeNow();
    RunFrames(1);
    EXPECT_EQ(music->text, "Music & Sfx");
    EXPECT_EQ(localized->key, "music_state_2");

    SetLanguage("de");
    RunFrames(1);
    EXPECT_EQ(music->text, "Musik & Effekte");
    // UpdateFromKey rewrites the label at once, without a frame in between.
    localized->UpdateFromKey("music_state_0");
    EXPECT_EQ(music->text, "Stumm");
}

TEST_F(LocalizedStringTest, CopyOfAStartedLabelTakesTheTextWrittenIntoIt) {
    engine::Text* tile = Label("tile", "level_1_1");
    RunFrames(1);
    ASSERT_EQ(tile->text, "Snail");

    // A copy of a started label carries the shown text "Snail" along with the key level_1_1. Text
    // written into the copy before its first frame is looked up as a new key, so level_103_7
    // becomes "Pond". The untouched copy must keep its old key, because "Snail" is a text and not
    // a key.
    engine::GameObject* copy = engine::GameObject::Instantiate(*tile->gameObject, &Root());
    auto* copied = copy->GetComponent<engine::Text>();
    copied->text = "level_103_7";
    engine::GameObject* untouched = engine::GameObject::Instantiate(*tile->gameObject, &Root());
    RunFrames(1);
    EXPECT_EQ(copied->text, "Pond");
    EXPECT_EQ(untouched->GetComponent<engine::Text>()->text, "Snail");
    EXPECT_EQ(untouched->GetComponent<LocalizedString>()->key, "level_1_1");
}

TEST_F(LocalizedStringTest, ObjectWithoutLabelLogsOnceAndStaysInert) {
    // Empties the log first, so that the count below covers this test's messages alone.
    engine::Log::ClearRecent();
    engine::GameObject* object = Root().AddChild("badge");
    auto* localized = object->AddComponent<LocalizedString>();
    // Several frames and a language change give the component repeated chances to log, so a
    // message per frame would raise the count above 1.
    RunFrames(3);
    SetLanguage("fr");
    RunFrames(1);
    const std::string expected = "LocalizedString has no text component for :badge";
    int count = 0;
    for (const std::string& message : engine::Log::Recent())
        count += message == expected;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(localized->key, "");
    EXPECT_FALSE(localized->langID.has_value());
}

TEST_F(LocalizedStringTest, LocalizeReadsTheActivePlayersLanguage) {
    SetLanguage("de");
    EXPECT_EQ(LocalizedString::Localize("play", false), "Spielen");
    EXPECT_EQ(LocalizedString::Localize("nosuchkey", false), "nosuchkey");
    EXPECT_EQ(LocalizedString::Localize("nosuchkey", true), "");
    SetLanguage("es");
    // Localize hands back the empty cell as it is, whereas a label with the same key and language
    // shows the key.
    EXPECT_EQ(LocalizedString::Localize("helptap", false), "");
    SetLanguage("ch");
    EXPECT_EQ(LocalizedString::Localize("cancel", false), "取消");
}

} // namespace
