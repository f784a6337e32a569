/*
 * Looks up keys in the built-in language table through LocalizeIn and compares the texts, with all
 * cases passing through ExpectLocalized and one shared table. The cases keep two situations apart:
 * a key without a row, where returnEmpty decides the result, and a row with an empty cell, where
 * it makes no difference.
 */
#include "game/content/Localization.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::DataTypes::SheetLang;

// The table is filled once, at the first call, and stays const, so the tests can share it in
// whatever order they run.
const SheetLang& Table() {
    static const SheetLang table = [] {
        SheetLang built;
        built.Init();
        return built;
    }();
    return table;
}

struct Case {
    std::string key;
    std::optional<std::string> code;
    bool returnEmpty;
    std::string text;
};

void ExpectLocalized(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Points into the case itself, and is null when the case has no code.
        const std::string* code = c.code ? &*c.code : nullptr;
        EXPECT_EQ(game::LocalizeIn(Table(), c.key, code, c.returnEmpty), c.text)
            << c.key << " in " << c.code.value_or("(no code)") << " returnEmpty " << c.returnEmpty;
    }
}

TEST(LocalizationTest, MissingKeyGivesTheKeyOrNothing) {
    // Keys are matched with their case: "Play" has no row although "play" does, so it comes back
    // unchanged, or as empty text when returnEmpty is set.
    ExpectLocalized({
        {"notakey", "en", false, "notakey"},
        {"notakey", "en", true, ""},
        {"notakey", std::nullopt, false, "notakey"},
        {"Play", "de", false, "Play"},
        {"Play", "en", true, ""},
        {"", "en", false, ""},
        {"level_103_9", "en", true, ""},
    });
}

TEST(LocalizationTest, CodeChoosesTheColumnAndEverythingElseReadsEnglish) {
    ExpectLocalized({
        {"lang", "en", false, "English"},
        {"lang", "jp", false, "日本語"},
        {"lang", "es", false, "Español"},
        {"lang", "ch", false, "中文"},
        {"lang", "fr", false, "Français"},
        {"lang", "de", false, "Deutsch"},
        {"lang", "pt", false, "Português"},
        {"lang", "xx", false, "English"},
        {"lang", "fr\n", false, "English"},
        {"lang", std::nullopt, false, "English"},
        {"play", "de", false, "Spielen"},
        {"play", std::nullopt, true, "Play"},
    });
}

TEST(LocalizationTest, MissingTranslationGivesEmptyText) {
    // An empty cell doesn't fall back to English: helptap is empty in Spanish with either flag,
    // though its English cell is filled.
    ExpectLocalized({
        {"helptap", "es", false, ""},
        {"helptap", "es", true, ""},
        {"helptap", "en", false, "Tap to continue."},
        {"helptap", "de", false, "Tippe, um fortzufahren."},
        {"help_6", "jp", false, ""},
        {"scrolllist", "fr", false, ""},
        {"descriptionpc", "pt", false, ""},
    });
}

TEST(LocalizationTest, TextsComeOutDecoded) {
    ExpectLocalized({
        {"outoflives", "en", false, "<b>Revive</b>\n\nContinue this puzzle?"},
        {"help_7", "en", false,
         "Complete the puzzle by yourself. Remember to switch between colors - this may give you "
         "additional clues about how to fill the cells. If you get stuck use the Hint button. "},
    });
}

} // namespace
