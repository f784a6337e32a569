#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every character is 10 wide, bold or not.
float TenPerCharacter(const std::string& text, bool) {
    float width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += 10;
    return width;
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& piece : line.pieces)
            text += piece.text;
        texts.push_back(text);
    }
    return texts;
}

struct WrapCase {
    const char* name;
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
};

class TextLayoutWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrapTest, BreaksIntoLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(LineTexts(TextLayout::Wrap(c.text, c.maxWidth, TenPerCharacter)), c.lines) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Wrapping, TextLayoutWrapTest,
    ::testing::Values(
        WrapCase{"no limit", "one two three", 0, {"one two three"}},
        WrapCase{"by words", "aa bb cc", 50, {"aa bb", "cc"}},
        WrapCase{"exactly full", "aa bb", 50, {"aa bb"}},
        WrapCase{"a long word stays whole", "abcdefgh ij", 50, {"abcdefgh", "ij"}},
        WrapCase{"the space at a break is dropped", "aaaa bbbb", 40, {"aaaa", "bbbb"}},
        WrapCase{"CJK characters break alone", "日本語です", 20, {"日本", "語で", "す"}},
        WrapCase{"CJK next to latin", "ab日本", 30, {"ab日", "本"}},
        WrapCase{"forced breaks", "a\nb", 0, {"a", "b"}},
        WrapCase{"a leading break", "\na", 0, {"", "a"}},
        WrapCase{"an empty line between", "a\n\nb", 0, {"a", "", "b"}},
        WrapCase{"forced and wrapped", "aa bb\ncc", 30, {"aa", "bb", "cc"}},
        WrapCase{"tags take no room", "<b>aa</b> bb", 50, {"aa bb"}}));

TEST(TextLayoutTest, MarksTheBoldRuns) {
    const auto lines = TextLayout::Wrap("x <b>bold words</b> y", 0, TenPerCharacter);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::pair<std::string, bool>> pieces;
    for (const auto& p : lines[0].pieces)
        if (!p.space) pieces.emplace_back(p.text, p.bold);
    EXPECT_EQ(pieces, (std::vector<std::pair<std::string, bool>>{
                          {"x", false}, {"bold", true}, {"words", true}, {"y", false}}));
    EXPECT_EQ(TextLayout::StripTags("x <b>bold words</b> y"), "x bold words y");
}

TEST(TextLayoutTest, MeasuresBoldPiecesAsBold) {
    const auto wideBold = [](const std::string& text, bool bold) {
        return TenPerCharacter(text, bold) * (bold ? 2 : 1);
    };
    const auto lines = TextLayout::Wrap("ab <b>cd</b>", 0, wideBold);
    EXPECT_FLOAT_EQ(lines[0].width, 20 + 10 + 40);
}

TEST(TextLayoutTest, TrailingSpacesTakeNoRoom) {
    const auto lines = TextLayout::Wrap("ab  \ncd ", 0, TenPerCharacter);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 20);
    EXPECT_FLOAT_EQ(lines[1].width, 20);
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"ab", "cd"}));
}

} // namespace
} // namespace engine
