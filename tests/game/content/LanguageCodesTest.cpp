/*
 * Checks that language codes, their number ids and the text columns of a Lang row agree with each
 * other. LangToID, IDToLang and ColumnForCode fall back to English for input they don't know,
 * while FindLanguage answers with null, so its callers must test the result.
 */
#include "game/content/LanguageCodes.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

TEST(LanguageCodesTest, CodesHaveTheirLanguageIds) {
    struct Case {
        std::string code;
        int id;
    };
    const std::vector<Case> cases = {
        {"en", 0}, {"de", 1}, {"fr", 2}, {"es", 3}, {"pt", 4},   {"jp", 5},
        {"ch", 6}, {"xx", 0}, {"", 0},   {"DE", 0}, {"fr\n", 0}, {"ja", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LangToID(c.code), c.id) << c.code;
        EXPECT_EQ(LangToID(&c.code), c.id) << c.code;
    }
    EXPECT_EQ(LangToID(nullptr), 0);
}

TEST(LanguageCodesTest, IdsRoundTripThroughTheirCodes) {
    for (int id = 0; id <= 6; ++id)
        EXPECT_EQ(LangToID(IDToLang(id)), id) << id;
    EXPECT_EQ(IDToLang(1), "de");
    EXPECT_EQ(IDToLang(6), "ch");
}

TEST(LanguageCodesTest, IdsOutsideTheTableGiveEnglish) {
    for (int id : {0, 7, -1, INT_MAX, INT_MIN})
        EXPECT_EQ(IDToLang(id), "en") << id;
}

TEST(LanguageCodesTest, EachCodeSelectsItsOwnColumn) {
    // Each cell holds the code of its own column, so the text read through the member pointer
    // names the column chosen. The order differs from the ids: jp comes third here but has id 5.
    const DataTypes::Lang row("id", "en", "jp", "es", "ch", "fr", "de", "pt");
    for (const std::string code : {"en", "jp", "es", "ch", "fr", "de", "pt"}) {
        EXPECT_EQ(row.*ColumnForCode(&code), code);
        ASSERT_NE(FindLanguage(code), nullptr);
        EXPECT_EQ(FindLanguage(code)->code, code);
    }
    for (const std::string code : {"xx", "", "id", "EN"}) {
        EXPECT_EQ(row.*ColumnForCode(&code), "en") << code;
        EXPECT_EQ(FindLanguage(code), nullptr) << code;
    }
    EXPECT_EQ(row.*ColumnForCode(nullptr), "en");
}

} // namespace
