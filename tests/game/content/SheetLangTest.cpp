#include "game/content/SheetLang.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::DataTypes::Lang;
using game::DataTypes::SheetLang;

std::string Line(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : "\t") + cell;
    return line + "\n";
}

// Fills the six other columns with their own names. As pt is the last cell, a row that reads back
// "pt" there was split correctly up to its end.
std::string Row(const std::string& id, const std::string& en) {
    return Line({id, en, "jp", "es", "ch", "fr", "de", "pt"});
}

SheetLang TableOf(const std::string& tsv) {
    SheetLang table;
    table.Init(tsv);
    return table;
}

TEST(SheetLangTest, NewTableHasItsLabelsDateAndEmptySlots) {
    const SheetLang table;
    EXPECT_EQ(table.Length(), 588);
    EXPECT_TRUE(table.Item(587).id.empty());
    EXPECT_EQ(table.labels,
              (std::array<std::string, 8>{"string id", "string en", "string jp", "string es",
                                          "string ch", "string fr", "string de", "string pt"}));
    using namespace std::chrono;
    EXPECT_EQ(table.updated, sys_days{year{2020} / 11 / 20} + hours{5} + minutes{18} + seconds{22});
}

TEST(SheetLangTest, RowKeepsItsEightCellsInColumnOrder) {
    const SheetLang table = TableOf(Line({"key", "en", "jp", "es", "ch", "fr", "de", "pt"}));
    ASSERT_EQ(table.Length(), 1);
    const Lang& row = table.Item(0);
    EXPECT_EQ(
        std::vector<std::string>({row.id, row.en, row.jp, row.es, row.ch, row.fr, row.de, row.pt}),
        std::vector<std::string>({"key", "en", "jp", "es", "ch", "fr", "de", "pt"}));
}

TEST(SheetLangTest, CellsAreDecoded) {
    struct Case {
        std::string written;
        std::string text;
    };
    // The C++ literals double each backslash, so "\\n" is a backslash and an n in the sheet and
    // decodes to a line break. In "a\\\\n" the first backslash escapes the second, which leaves a
    // backslash and a plain n. Decoding therefore has to go from left to right; replacing the n
    // escapes first would produce a line break here.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"", ""},
        {"<b>Revive</b>\\n\\nContinue?", "<b>Revive</b>\n\nContinue?"},
        {"back\\\\slash", "back\\slash"},
        {"a\\\\n", "a\\n"},
        {"trailing blank ", "trailing blank "},
        {"日本語", "日本語"},
    };
    for (const Case& c : cases) {
        const SheetLang table = TableOf(Row("key", c.written));
        ASSERT_EQ(table.Length(), 1) << c.written;
        EXPECT_EQ(table.Item(0).en, c.text) << c.written;
    }
}

TEST(SheetLangTest, EmptyTrailingCellsAreKept) {
    // The line ends with a tab and an empty last cell. A split that dropped this cell would count
    // seven and reject the row.
    const SheetLang table = TableOf(Line({"key", "en", "", "", "", "", "de", ""}));
    ASSERT_EQ(table.Length(), 1);
    EXPECT_EQ(table.Item(0).de, "de");
    EXPECT_EQ(table.Item(0).pt, "");
    EXPECT_TRUE(table.MalformedLines().empty());
}

TEST(SheetLangTest, BlankCommentAndMalformedLinesAreSkipped) {
    std::string windowsLine = Row("second", "2");
    // Puts the carriage return before the final line feed, giving a Windows line end. It must not
    // stay in the last cell, which is why pt is compared below.
    windowsLine.insert(windowsLine.size() - 1, "\r");
    const std::string tsv =
        "# a comment\n" + Row("first", "1") + "\n" + Line({"seven", "1", "2", "3", "4", "5", "6"}) +
        Line({"nine", "1", "2", "3", "4", "5", "6", "7", "8"}) + Row("badescape", "tab\\t") +
        Row("lonebackslash", "end\\") + Row("", "no key") + windowsLine + Row("third", "3");
    const SheetLang table = TableOf(tsv);
    ASSERT_EQ(table.Length(), 3);
    EXPECT_EQ(table.Item(0).id, "first");
    EXPECT_EQ(table.Item(1).id, "second");
    EXPECT_EQ(table.Item(1).pt, "pt");
    EXPECT_EQ(table.Item(2).id, "third");
    // Line numbers start at 1 and count skipped lines too: the comment is 1, "first" is 2 and the
    // blank line is 3, so the row with seven cells is 4. Comments and blank lines are not reported
    // as malformed.
    EXPECT_EQ(table.MalformedLines(), (std::vector<int>{4, 5, 6, 7, 8}));
}

TEST(SheetLangTest, LastLineNeedsNoLineBreak) {
    std::string tsv = Row("a", "1") + Row("b", "2");
    // Drops the closing line feed, so the last row ends with the text.
    tsv.pop_back();
    const SheetLang table = TableOf(tsv);
    ASSERT_EQ(table.Length(), 2);
    EXPECT_EQ(table.Item(1).pt, "pt");
}

TEST(SheetLangTest, LookupByKeyTakesTheFirstRowAndIsExact) {
    const SheetLang table =
        TableOf(Row("play", "first") + Row("other", "x") + Row("play", "later"));
    ASSERT_NE(table.Item("play"), nullptr);
    EXPECT_EQ(table.Item("play"), &table.Item(0));
    EXPECT_TRUE(table.ContainsKey("play"));
    // "later" stands in the en column of a row, which shows that the lookup compares keys and not
    // texts.
    for (const char* absent : {"Play", "play ", "pla", "", "later"}) {
        EXPECT_EQ(table.Item(absent), nullptr) << absent;
        EXPECT_FALSE(table.ContainsKey(absent)) << absent;
    }
}

TEST(SheetLangTest, InitReplacesTheRows) {
    SheetLang table = TableOf(Row("old", "1") + Row("kept", "1"));
    // The first text had two lines, so a line count that ran on would report "broken" as 4 instead
    // of 2.
    table.Init(Row("kept", "2") + "broken\n");
    EXPECT_EQ(table.Length(), 1);
    EXPECT_FALSE(table.ContainsKey("old"));
    EXPECT_EQ(table.Item("kept")->en, "2");
    EXPECT_EQ(table.MalformedLines(), std::vector<int>{2});
}

// A bad row number throws, unlike an unknown key, which gives null.
TEST(SheetLangTest, RowNumberOutsideTheTableIsAnError) {
    const SheetLang table = TableOf(Row("a", "1"));
    EXPECT_THROW(table.Item(1), std::out_of_range);
    EXPECT_THROW(table.Item(-1), std::out_of_range);
}

TEST(SheetLangTest, EnumeratorWalksRowsAndStaysOnTheLast) {
    const SheetLang table = TableOf(Row("a", "1") + Row("b", "2") + Row("c", "3"));
    // The enumerator holds a pointer to the table, so the table must outlive it. It starts before
    // the first row, at -1, and needs one MoveNext before Current.
    SheetLang::SheetEnumerator walk = table.GetEnumerator();
    EXPECT_EQ(walk.idx, -1);
    EXPECT_EQ(walk.t, &table);
    for (const char* key : {"a", "b", "c"}) {
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_EQ(walk.Current().id, key);
    }
    // Further calls past the end must not advance the position, or Current would leave the table.
    for (int extra = 0; extra < 3; ++extra) {
        EXPECT_FALSE(walk.MoveNext());
        EXPECT_EQ(walk.Current().id, "c");
    }
    walk.Reset();
    EXPECT_EQ(walk.idx, -1);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current().id, "a");
}

TEST(SheetLangTest, EnumeratorOverNoRowsNeverAdvances) {
    const SheetLang table = TableOf("# nothing\n");
    SheetLang::SheetEnumerator walk = table.GetEnumerator();
    EXPECT_FALSE(walk.MoveNext());
    // With no rows the position stays at -1, so there is no row for Current to give.
    EXPECT_EQ(walk.idx, -1);
}

TEST(SheetLangTest, ToArrayIsTheTablesOwnArray) {
    const SheetLang table = TableOf(Row("a", "1") + Row("b", "2"));
    // Equal addresses mean that ToArray returns a reference, so pointers to rows can be compared
    // across calls.
    EXPECT_EQ(&table.ToArray(), &table.ToArray());
    EXPECT_EQ(&table.ToArray()[1], &table.Item(1));
}

TEST(SheetLangTest, RandomReturnsEveryRowAndOnlyRows) {
    const SheetLang table = TableOf(Row("a", "1") + Row("b", "2") + Row("c", "3"));
    // The seed makes the draws repeatable. With three rows, 300 draws are ample for each row to
    // turn up.
    engine::Random::Seed(7);
    std::set<const Lang*> drawn;
    for (int draw = 0; draw < 300; ++draw) {
        const Lang* row = &table.Random();
        // Stops the test before a foreign address enters the set; three distinct addresses at the
        // end are then the three rows.
        ASSERT_TRUE(row >= &table.ToArray().front() && row <= &table.ToArray().back());
        drawn.insert(row);
    }
    EXPECT_EQ(drawn.size(), 3u);
}

} // namespace
