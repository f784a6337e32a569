#include "game/content/SheetLang.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Checks the shipped localisation table: its rows, their order and which cells are filled.
namespace {

using game::DataTypes::Lang;
using game::DataTypes::SheetLang;

// Built on the first call and then left unchanged, so row pointers taken by one helper stay valid
// for the rest of the run.
const SheetLang& Table() {
    static const SheetLang table = [] {
        SheetLang built;
        built.Init();
        return built;
    }();
    return table;
}

// Splits at white space. In the lists below each string literal but the last must end in a space,
// or the last key of one line and the first of the next become one word.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The 55 keys that open the table, in row order.
const std::vector<std::string> kScreenKeys =
    Words("lang play options quit changeprofile continuegame restartgame completeprev "
          "outoflives welcome scrolllistvol scrolllist descriptionpc description quitgame "
          "coins second continue size time colorsleft mistakes replay hint ok cancel easy "
          "tilecover difficulty advanced easydesc advanceddesc back rategame rategame5stars "
          "currentgame yes no restart newpuzzle dailypuzzle solveddp music_state_2 "
          "music_state_1 music_state_0 help_0 help_1 help_2 help_3 help_4 help_5 help_6 "
          "help_7 helptap helpclick");

// Six of these 35 keys, such as "play" and "time", are also in the screen block, so the table
// holds two rows for each of them.
const std::vector<std::string> kDesktopKeys =
    Words("play options quit quitlevel quitmap victory msgboxok quittext msgboxyes msgboxno "
          "close soundvolume musicvolume fullscreen customcursor profiles new delete select "
          "time welcome clickhereifnotyou name deleteprofile enterprofile msgboxcancel "
          "toomanyprofiles continue moreoptions scoreprofile score defaultplayer mainmenu "
          "notenoughcoins didyouknow");

const std::vector<std::string> kCoinShopKeys = Words("coinsearn coinsspend");
const std::vector<std::string> kColorSymbolKeys = Words("colorsymbols colorsymbolshelp");

const std::vector<std::string> kMyPicturesKeys =
    Words("mypictures mypicture import_add import_drop import_making import_title import_size "
          "import_colors import_grade import_changed import_fewercolors import_resized "
          "import_guessing import_later import_unreadable import_nothingleft import_onecolor "
          "import_nosolution import_notkept import_full import_delete");

// Single keys with English and German text only. Descriptions and backgrounds follow the same rule
// but are recognised by their key, so they are not listed here.
const std::vector<std::string> kEnglishGermanOnlyKeys =
    Words("scrolllist descriptionpc help_6 help_7 helptap helpclick");

std::string Title(int volume, const std::string& level) {
    return "level_" + std::to_string(volume) + "_" + level;
}

// Adds two rows, the title and then its description: volume 9 with level "2" gives "level_9_2" and
// "level_9_2_desc".
void AddCountryLevel(std::vector<std::string>& keys, int volume, const std::string& level) {
    keys.push_back(Title(volume, level));
    keys.push_back(Title(volume, level) + "_desc");
}

std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys = kScreenKeys;
    for (int volume : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 108}) {
        for (int level = 1; level <= 8; ++level)
            keys.push_back(Title(volume, std::to_string(level)));
    }
    keys.insert(keys.end(), kDesktopKeys.begin(), kDesktopKeys.end());
    keys.push_back("level_1000_1");
    for (int volume = 9; volume <= 16; ++volume) {
        for (int level = 1; level <= 10; ++level)
            AddCountryLevel(keys, volume, std::to_string(level));
    }
    for (int level = 1; level <= 8; ++level)
        keys.push_back(Title(17, std::to_string(level)));
    for (int volume = 18; volume <= 25; ++volume) {
        keys.push_back("background_" + std::to_string(volume) + "_1");
        keys.push_back("background_" + std::to_string(volume) + "_2");
        const std::vector<std::string> levels =
            volume == 24
                ? std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7o", "8o", "7", "8"}
                : std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        for (const std::string& level : levels)
            AddCountryLevel(keys, volume, level);
    }
    keys.insert(keys.end(), kCoinShopKeys.begin(), kCoinShopKeys.end());
    keys.insert(keys.end(), kColorSymbolKeys.begin(), kColorSymbolKeys.end());
    keys.insert(keys.end(), kMyPicturesKeys.begin(), kMyPicturesKeys.end());
    return keys;
}

std::vector<std::string> ActualKeys() {
    std::vector<std::string> keys;
    for (const Lang& row : Table().ToArray())
        keys.push_back(row.id);
    return keys;
}

// The seven texts of a row, in column order.
std::vector<std::string> Texts(const Lang& row) {
    return {row.en, row.jp, row.es, row.ch, row.fr, row.de, row.pt};
}

struct TextCase {
    std::string key;
    std::string en;
};

// The assertion on a missing key leaves only this helper: the remaining cases are skipped, while
// the calling test carries on.
void ExpectEnglishTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        const Lang* row = Table().Item(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->en, c.en) << c.key;
    }
}

// Where two key lists part, or "" when they are equal (a whole-vector diff is unreadable).
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
    // The search stops at the end of the shorter list, so either side may have run out. For {a, b}
    // against {a, c} the result is "row 1: expected b, found c", with rows counted from 0.
    const auto [expectedAt, actualAt] = std::ranges::mismatch(expected, actual);
    if (expectedAt == expected.end() && actualAt == actual.end()) return "";
    return "row " + std::to_string(expectedAt - expected.begin()) + ": expected " +
           (expectedAt == expected.end() ? "no more rows" : *expectedAt) + ", found " +
           (actualAt == actual.end() ? "no more rows" : *actualAt);
}

// Returns pointers to the table's own rows, in row order, so callers can compare them with what
// Item returns.
std::vector<const Lang*> RowsWithKey(const std::string& key) {
    std::vector<const Lang*> rows;
    for (const Lang& row : Table().ToArray()) {
        if (row.id == key) rows.push_back(&row);
    }
    return rows;
}

TEST(LangTableTest, EveryLineIsWellFormed) {
    EXPECT_TRUE(Table().MalformedLines().empty());
}

TEST(LangTableTest, HoldsEveryKeyInRowOrder) {
    const std::vector<std::string> expected = ExpectedKeys();
    ASSERT_EQ(expected.size(), 588u);
    EXPECT_EQ(FirstDifference(expected, ActualKeys()), "");
}

TEST(LangTableTest, ScreenBlockOpensTheTable) {
    std::vector<std::string> keys = ActualKeys();
    // Cuts the list to the screen block. Taking the smaller size keeps a short table from being
    // padded with empty keys, so the report says "no more rows" instead.
    keys.resize(std::min(keys.size(), kScreenKeys.size()));
    EXPECT_EQ(FirstDifference(kScreenKeys, keys), "");
}

TEST(LangTableTest, EveryCellIsFilledExceptTheMissingTranslations) {
    for (const Lang& row : Table().ToArray()) {
        // The suffix needs its underscore: "level_9_1_desc" matches, while "easydesc" does not and
        // must have all seven texts.
        const bool englishGermanOnly =
            row.id.ends_with("_desc") || row.id.starts_with("background_") ||
            std::ranges::find(kEnglishGermanOnlyKeys, row.id) != kEnglishGermanOnlyKeys.end();
        EXPECT_FALSE(row.en.empty()) << row.id;
        EXPECT_FALSE(row.de.empty()) << row.id;
        // The comparison works both ways, so a translation that is added later fails here as well
        // until the exception is taken out. "level_104_8" lacks only its Japanese text.
        EXPECT_EQ(row.jp.empty(), englishGermanOnly || row.id == "level_104_8") << row.id;
        for (const std::string* text : {&row.es, &row.ch, &row.fr, &row.pt}) {
            EXPECT_EQ(text->empty(), englishGermanOnly) << row.id;
        }
    }
}

TEST(LangTableTest, RepeatedScreenKeysRepeatTheirTexts) {
    for (const char* key : {"play", "options", "quit", "time", "welcome", "continue"}) {
        const std::vector<const Lang*> rows = RowsWithKey(key);
        ASSERT_EQ(rows.size(), 2u) << key;
        EXPECT_EQ(Texts(*rows[0]), Texts(*rows[1])) << key;
        // For a key with two rows, Item finds the first one, which is the row in the screen block.
        EXPECT_EQ(Table().Item(key), rows[0]) << key;
    }
}

TEST(LangTableTest, LanguageRowNamesEachLanguageInItself) {
    const Lang* row = Table().Item("lang");
    ASSERT_NE(row, nullptr);
    // The names stand in the column order of Texts, so two swapped columns would show up here.
    EXPECT_EQ(Texts(*row), std::vector<std::string>({"English", "日本語", "Español", "中文",
                                                     "Français", "Deutsch", "Português"}));
}

// The texts are compared character by character, including tags, line breaks and the space that
// ends "help_7". Near twins differ on purpose in this list: "changeprofile" ends in a full stop
// and "clickhereifnotyou" does not.
TEST(LangTableTest, ScreenTextsThatNeedCareAreExact) {
    ExpectEnglishTexts({
        {"outoflives", "<b>Revive</b>\n\nContinue this puzzle?"},
        {"help_7", "Complete the puzzle by yourself. Remember to switch between colors - this may "
                   "give you additional clues about how to fill the cells. If you get stuck use "
                   "the Hint button. "},
        {"second", "s"},
        {"back", "Menu"},
        {"continuegame", "Continue"},
        {"changeprofile", "Click here to change profile."},
        {"clickhereifnotyou", "Click here to change profile"},
        {"welcome", "Welcome:"},
        {"music_state_2", "Music & Sfx"},
        {"toomanyprofiles", "You can't create more than 5 profiles."},
        {"score", "Stars:"},
        {"scoreprofile", "Stars"},
    });
}

TEST(LangTableTest, ContentExamplesAreExact) {
    ExpectEnglishTexts({
        {"level_1_1", "Snail"},
        {"level_103_7", "Pond"},
        {"level_1000_1", "Compass"},
        {"level_9_1", "Taco"},
        {"level_17_1", "Message in the bottle"},
        {"level_9_2_desc", "Mexicans didn't invent the sombrero. There's evidence that Mongolians "
                           "wore similar hats in the 13th Century."},
    });
}

TEST(LangTableTest, TheLastLevelOfVolume103HasATitleOfItsOwn) {
    const std::vector<const Lang*> rows = RowsWithKey("level_103_7");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->en, "Pond");
    // Stops the test before a missing row is dereferenced below.
    ASSERT_TRUE(Table().ContainsKey("level_103_8"));
    EXPECT_EQ(Table().Item("level_103_8")->en, "Nestlings");
    // Rows lie next to each other in memory, so a pointer one further on is the following row of
    // the table.
    EXPECT_EQ(Table().Item("level_103_8"), Table().Item("level_103_7") + 1); // the next row
}

} // namespace
