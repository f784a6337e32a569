/*
 * Wraps styled text with a made-up measure instead of real fonts, so expected breaks and widths
 * follow from counting characters. The table of cases goes through Wrap and LineTexts and compares
 * plain strings line by line. The single tests look below that, at pieces, line widths and the
 * style kept for each byte.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>
#include <ostream>

namespace engine {
namespace {

// Every character is 10 wide, bold or not.
float TenPerCharacter(const std::string& text, bool) {
    float width = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a character counts once
    // however many bytes it has: "日本" is six bytes but measures 20.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += 10;
    return width;
}

// Reads the text as rich text, so tags in a test string turn into styles before wrapping. Tests
// that need literal text or hand-made marks call TextLayout::Wrap themselves.
std::vector<TextLine> Wrap(const std::string& rich, float maxWidth,
                           const TextLayout::Measure& measure = TenPerCharacter,
                           const std::string& language = "en") {
    return TextLayout::Wrap(StyledText::FromRichText(rich), maxWidth, language, measure);
}

// Joins the pieces of each line, spaces included, so a space wrongly kept at a break would show up
// in the comparison. Styles are lost here.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& piece : line.pieces)
            text += piece.text;
        // A line without pieces still adds an empty string, which is how blank lines are checked.
        texts.push_back(text);
    }
    return texts;
}

// A maxWidth of 0 stands for no limit. The language comes last so that cases in English can leave
// it out.
struct WrapCase {
    const char* name;
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
    std::string language = "en";
};
// GoogleTest finds this through the argument's namespace and prints a parameter by its name
// instead of dumping its bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class TextLayoutWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrapTest, BreaksIntoLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(LineTexts(Wrap(c.text, c.maxWidth, TenPerCharacter, c.language)), c.lines) << c.name;
}

// Two cases traced: "aa bb" is 50 wide and " cc" would make it 80, so "cc" wraps. In "日本語、です" at
// 30 the first three characters fit, but the comma would then start a line, so 語 moves down with
// it. A group that may not be split can exceed the limit, as "「い」" does with 30 at a limit of 20.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, TextLayoutWrapTest,
    ::testing::Values(
        WrapCase{"no limit", "one two three", 0, {"one two three"}},
        WrapCase{"by words", "aa bb cc", 50, {"aa bb", "cc"}},
        WrapCase{"exactly full", "aa bb", 50, {"aa bb"}},
        WrapCase{"a long word stays whole", "abcdefgh ij", 50, {"abcdefgh", "ij"}},
        WrapCase{"the space at a break is dropped", "aaaa bbbb", 40, {"aaaa", "bbbb"}},
        WrapCase{"after a hyphen", "well-known", 60, {"well-", "known"}},
        WrapCase{"an apostrophe joins its word", "de l’image", 70, {"de", "l’image"}},
        WrapCase{"French spacing keeps the mark", "oui !", 30, {"oui !"}},
        WrapCase{"CJK characters break alone", "日本語です", 20, {"日本", "語で", "す"}, "ja"},
        WrapCase{"CJK next to latin", "ab日本", 30, {"ab日", "本"}, "ja"},
        WrapCase{"a comma never starts a line", "日本語、です", 30, {"日本", "語、で", "す"}, "ja"},
        WrapCase{"nor a full stop or exclamation",
                 "你好，世界！",
                 20,
                 {"你", "好，", "世", "界！"},
                 "zh"},
        WrapCase{
            "an opening bracket goes with what follows", "あ「い」", 20, {"あ", "「い」"}, "ja"},
        WrapCase{"small kana and the long mark stay behind",
                 "ラーメンちゃ",
                 10,
                 {"ラー", "メ", "ン", "ちゃ"},
                 "ja"},
        WrapCase{"forced breaks", "a\nb", 0, {"a", "b"}},
        WrapCase{"a leading break", "\na", 0, {"", "a"}},
        WrapCase{"an empty line between", "a\n\nb", 0, {"a", "", "b"}},
        WrapCase{"a Windows line end is one break", "a\r\nb", 0, {"a", "b"}},
        WrapCase{"forced and wrapped", "aa bb\ncc", 30, {"aa", "bb", "cc"}},
        WrapCase{"tags take no room", "<b>aa</b> bb", 50, {"aa bb"}},
        WrapCase{"a word half bold stays whole", "ab<b>cd</b> ef", 40, {"abcd", "ef"}}));

TEST(TextLayoutTest, MarksTheBoldRuns) {
    const auto lines = Wrap("x <b>bold words</b> y", 0);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::pair<std::string, bool>> pieces;
    // Spaces are pieces of their own and are left out, so the one bold run gives two pieces,
    // "bold" and "words".
    for (const auto& p : lines[0].pieces)
        if (!p.space) pieces.emplace_back(p.text, p.bold);
    EXPECT_EQ(pieces, (std::vector<std::pair<std::string, bool>>{
                          {"x", false}, {"bold", true}, {"words", true}, {"y", false}}));
}

TEST(TextLayoutTest, MeasuresBoldPiecesAsBold) {
    const auto wideBold = [](const std::string& text, bool bold) {
        return TenPerCharacter(text, bold) * (bold ? 2 : 1);
    };
    const auto lines = Wrap("ab <b>cd</b>", 0, wideBold);
    // The space lies outside the tag and is measured plain: 20 for "ab", 10 for the space and
    // twice 20 for "cd".
    EXPECT_FLOAT_EQ(lines[0].width, 20 + 10 + 40);
}

TEST(TextLayoutTest, TrailingSpacesTakeNoRoom) {
    // One line ends at a forced break and the other at the end of the text; both drop their
    // spaces, otherwise the first would be 40 wide.
    const auto lines = Wrap("ab  \ncd ", 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 20);
    EXPECT_FLOAT_EQ(lines[1].width, 20);
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"ab", "cd"}));
}

TEST(TextLayoutTest, SpacesBeforeAWordCountWhenItFits) {
    // "aa" + two spaces + "b" is 50 wide: it fits at 50 and wraps at 49.
    EXPECT_EQ(LineTexts(Wrap("aa  b", 50)), (std::vector<std::string>{"aa  b"}));
    // Once "b" wraps, both spaces vanish at the break instead of ending one line or starting the
    // next.
    EXPECT_EQ(LineTexts(Wrap("aa  b", 49)), (std::vector<std::string>{"aa", "b"}));
}

// There is one style entry for each byte, not each character: 日 takes three bytes in UTF-8, so the
// five bytes carry three bold entries in the middle.
TEST(StyledTextTest, TagsBecomeStylesOfTheBytesBetweenThem) {
    StyledText styled = StyledText::FromRichText("a<b>日</b>c");
    EXPECT_EQ(styled.text, "a日c");
    EXPECT_EQ(styled.styles, (std::vector<uint8_t>{0, StyledText::kBold, StyledText::kBold,
                                                   StyledText::kBold, 0}));
    styled.Mark(StyledText::kUnderline, 4, 99); // past the end: up to the end
    EXPECT_EQ(styled.styles.back(), StyledText::kUnderline);
    // Plain does not parse tags, so the markup stays in the text.
    EXPECT_EQ(StyledText::Plain("<b>x").text, "<b>x");
}

TEST(TextLayoutTest, UnderlinedBytesFormTheirOwnPieces) {
    StyledText styled = StyledText::Plain("名前にほん");
    // Marks are given in bytes: 名 and 前 take three each, so 6 is where に begins.
    styled.Mark(StyledText::kUnderline, 6, styled.text.size());
    const auto lines = TextLayout::Wrap(styled, 0, "ja", TenPerCharacter);
    ASSERT_EQ(lines.size(), 1u);
    std::string underlined;
    // Pieces end where the underline starts, so none is half marked, and the split leaves the
    // line's width at five characters, 50.
    for (const auto& piece : lines[0].pieces)
        if (piece.underline) underlined += piece.text;
    EXPECT_EQ(underlined, "にほん");
    EXPECT_FLOAT_EQ(lines[0].width, 50);
}

} // namespace
} // namespace engine
