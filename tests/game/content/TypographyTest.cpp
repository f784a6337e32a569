/*
 * Loads the real fonts and runs the shipped texts, typed names and single characters through them,
 * language by language. Typefaces::Follow switches the current language, and the later calls to
 * Fonts and TextRaster depend on it, so each check calls Follow first. The tests ask which face
 * draws a character and whether it has the glyph, compare widths and drawn pixels between
 * languages, and wrap the texts at several widths to see how the lines begin.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/ui/FaceRuns.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/Utf8.h"
#include "game/content/Data.h"
#include "game/content/LanguageCodes.h"
#include "game/content/Typefaces.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

using namespace game;

// The game's fonts and line breaking over the shipped texts and typed names.
namespace {

using engine::Fonts;
using engine::TextRaster;
using engine::Utf8;

// The loops below copy each entry into a std::string, because following a language takes a pointer
// to one.
constexpr const char* kCodes[] = {"en", "jp", "es", "ch", "fr", "de", "pt"};

// A missing face or name becomes empty text, which fails the comparison with a family name instead
// of building a string from null.
std::string FamilyOf(TTF_Font* face) {
    const char* name = face ? TTF_FontFaceFamilyName(face) : nullptr;
    return name ? name : "";
}

// The family a language's own texts must come from.
std::string OwnFamily(const std::string& code) {
    if (code == "jp") return "Noto Sans CJK JP";
    if (code == "ch") return "Noto Sans CJK SC";
    return "Noto Sans";
}

// Leaves out control characters such as line breaks, which need no glyph. The index moves on by
// the byte length of each character, so it stays on character boundaries.
std::vector<uint32_t> CodePoints(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const Utf8::Character c = Utf8::At(text, i);
        if (c.codePoint >= 0x20) points.push_back(c.codePoint);
        i += c.length;
    }
    return points;
}

// Writes one code point as UTF-8, for failure messages. U+2212 takes the three-byte branch: its
// top bits give E2, the next six bits 88 and the last six 92.
std::string Encode(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

class TypographyTest : public ::testing::Test {
protected:
    // SDL_ttf has to be running before fonts are used, and the asset root is set before the
    // typefaces are registered.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        Typefaces::Register();
    }
    void TearDown() override {
        // The fonts are released while SDL_ttf still runs, since a face can't be closed after
        // TTF_Quit.
        Fonts::Reset();
        TTF_Quit();
    }
    static void Follow(const std::string& code) { Typefaces::Follow(&code); }
    // The text of every row in a language, without its tags.
    static std::vector<std::string> Texts(const std::string& code) {
        // The code must be a known language, because the result of FindLanguage is used without a
        // test. Empty cells are left out: they have nothing to draw.
        std::vector<std::string> texts;
        const auto column = FindLanguage(code)->column;
        for (const DataTypes::Lang& row : Data::lang().ToArray())
            if (!(row.*column).empty())
                texts.push_back(engine::StyledText::FromRichText(row.*column).text);
        return texts;
    }
};

TEST_F(TypographyTest, EveryTextIsDrawnByItsLanguagesOwnFace) {
    // Noto Sans has no minus sign: the next face draws it.
    const std::set<uint32_t> latinFaceLacks = {0x2212};
    for (const std::string code : kCodes) {
        Follow(code);
        // Collects the distinct characters first, so each is checked once per language and weight
        // rather than once per occurrence.
        std::set<uint32_t> seen;
        for (const std::string& text : Texts(code))
            for (uint32_t c : CodePoints(text))
                seen.insert(c);
        for (uint32_t c : seen)
            for (bool bold : {false, true}) {
                TTF_Font* face = Fonts::FaceFor(c, bold);
                // Ends the test before SDL_ttf gets a null face.
                ASSERT_NE(face, nullptr);
                EXPECT_TRUE(TTF_GlyphIsProvided32(face, c))
                    << code << " U+" << std::hex << c << (bold ? " bold" : "");
                // The exception covers the family alone; the glyph itself was already required
                // above.
                if (!latinFaceLacks.contains(c)) {
                    EXPECT_EQ(FamilyOf(face), OwnFamily(code)) << code << " U+" << std::hex << c;
                }
            }
    }
}

struct NameCase {
    const char* name;
    std::string typed;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type. It prints the short name in place of the raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedNameTest : public TypographyTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypedNameTest, EveryCharacterHasAGlyphInEveryLanguage) {
    for (const std::string code : kCodes) {
        Follow(code);
        // Checks for a glyph but not for its family: a name may be in a script foreign to the
        // current language, and then another face has to supply it.
        for (uint32_t c : CodePoints(GetParam().typed))
            for (bool bold : {false, true})
                EXPECT_TRUE(TTF_GlyphIsProvided32(Fonts::FaceFor(c, bold), c))
                    << GetParam().name << " in " << code << ": U+" << std::hex << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(NameCase{"Japanese", "山田 太郎"}, NameCase{"Japanese kana", "さくら・ミク"},
                      NameCase{"Japanese rare kanji", "髙橋 﨑 德永"},
                      NameCase{"Chinese", "王小明"}, NameCase{"Chinese rare", "张玥 龘 喆"},
                      NameCase{"Traditional Chinese", "陳國華 鄧麗君"},
                      NameCase{"Korean", "김민준 이서연"},
                      NameCase{"accented Latin", "José Ñúñez Zoë Brontë Łukasz Żółć Nguyễn Thị"},
                      NameCase{"Cyrillic", "Дмитрий Ёлкин Їжак"},
                      NameCase{"Greek", "Αλέξανδρος Ωμέγα"},
                      NameCase{"typed tags", "<b>Bo</b> & \"Al\""}),
    [](const auto& info) {
        // GoogleTest accepts no spaces in the names of parameterised tests, so "Japanese kana"
        // becomes "Japanesekana". The names must still differ from each other without their
        // spaces.
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

struct FaceCase {
    const char* code;
    const char* character;
    const char* family;
};
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.character;
}

class FaceChoiceTest : public TypographyTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceChoiceTest, PicksTheFaceOfTheScript) {
    const FaceCase& c = GetParam();
    Follow(c.code);
    // Takes the first character and throws if there is none, so a case needs at least one
    // printable character.
    const uint32_t point = CodePoints(c.character).at(0);
    EXPECT_EQ(FamilyOf(Fonts::FaceFor(point, false)), c.family) << c.code << " " << c.character;
}

// The same character can need another face in another language: 直 comes from the JP face under jp
// and from the SC face under ch. Characters that the language's own face lacks move on to other
// faces, as Ж does under jp. The unknown code xx gets the same face as the Latin languages.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceChoiceTest,
    ::testing::Values(
        FaceCase{"fr", "’", "Noto Sans"}, FaceCase{"fr", "é", "Noto Sans"},
        FaceCase{"de", "Ж", "Noto Sans"}, FaceCase{"en", "Ω", "Noto Sans"},
        FaceCase{"en", "日", "Noto Sans CJK JP"}, FaceCase{"en", "の", "Noto Sans CJK JP"},
        FaceCase{"en", "한", "Noto Sans CJK KR"}, FaceCase{"en", "龘", "Droid Sans Fallback"},
        FaceCase{"jp", "’", "Noto Sans CJK JP"}, FaceCase{"jp", "A", "Noto Sans CJK JP"},
        FaceCase{"jp", "直", "Noto Sans CJK JP"}, FaceCase{"jp", "Ж", "Noto Sans"},
        FaceCase{"jp", "한", "Noto Sans CJK KR"}, FaceCase{"ch", "直", "Noto Sans CJK SC"},
        FaceCase{"ch", "。", "Noto Sans CJK SC"}, FaceCase{"ch", "の", "Noto Sans CJK JP"},
        FaceCase{"ch", "髙", "Droid Sans Fallback"}, FaceCase{"xx", "’", "Noto Sans"}));

TEST_F(TypographyTest, TheFrenchApostropheIsNarrowAndJapaneseHasItsOwnForms) {
    Follow("fr");
    // Both widths are measured at size 40, so the difference comes from the faces.
    const float latin = TextRaster::Width("’", false, 40);
    Follow("ch");
    const float chinese = TextRaster::Width("’", false, 40);
    EXPECT_LT(latin, chinese * 0.5f);
    // 直 differs between Japanese and Chinese typography: the two faces draw other pictures.
    auto pixels = [](const std::string& code) {
        Typefaces::Follow(&code);
        engine::TextLine line;
        // The width is measured after the switch of language, so it belongs to the face that will
        // draw the character.
        line.pieces.push_back({"直", false, false, false, TextRaster::Width("直", false, 48)});
        line.width = line.pieces[0].width;
        SDL_Surface* drawn = TextRaster::Draw({line}, 48, TextRaster::Metrics(48, 1), 0,
                                              static_cast<int>(line.width));
        // Copies out the fourth byte of each four-byte pixel before the surface is freed. Rows are
        // stepped by pitch, which may be larger than the width times four.
        std::vector<uint8_t> alpha;
        for (int y = 0; y < drawn->h; ++y)
            for (int x = 0; x < drawn->w; ++x)
                alpha.push_back(static_cast<uint8_t*>(drawn->pixels)[y * drawn->pitch + x * 4 + 3]);
        SDL_FreeSurface(drawn);
        return alpha;
    };
    const auto japanese = pixels("jp");
    const auto simplified = pixels("ch");
    // The loop below indexes both pictures by the size of the first, so they must be equally
    // large.
    ASSERT_EQ(japanese.size(), simplified.size());
    // Counts pixels that differ by more than half the value range, so slight differences along
    // smoothed edges don't count as another shape.
    size_t differing = 0;
    for (size_t i = 0; i < japanese.size(); ++i)
        differing += std::abs(japanese[i] - simplified[i]) > 128;
    EXPECT_GT(differing, 20u);
}

// Characters that a line never starts with: closing brackets and quotes, stops, commas,
// marks of Japanese and Chinese, small kana and the long mark.
bool ClosesOrFollows(uint32_t c) {
    // The set is built at the first call and kept, as the function runs for each wrapped line. A
    // space counts as well, though it isn't in the set: a wrapped line must not begin with the
    // blank it was broken at.
    static const std::set<uint32_t> marks = [] {
        std::set<uint32_t> set;
        for (uint32_t m : CodePoints("，。、！？；：）」』】〕〉》〗〙〟｝］’”…‥・ーゝゞ々ヽヾ"
                                     ",.!?;:)]}»ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"))
            set.insert(m);
        return set;
    }();
    return marks.contains(c) || c == ' ';
}

TEST_F(TypographyTest, NoLineOfAnyTextStartsWithClosingPunctuation) {
    constexpr int kPixelSize = 24;
    // Measures with the same raster and pixel size for all texts, in whichever language was
    // followed last.
    const auto measure = [](const std::string& t, bool bold) {
        return TextRaster::Width(t, bold, kPixelSize);
    };
    int wrappedLines = 0;
    for (const std::string code : kCodes) {
        Follow(code);
        for (const std::string& text : Texts(code))
            for (float width : {150.0f, 260.0f, 420.0f}) {
                // A forced line break may start a line with anything the text holds there.
                size_t start = 0;
                // Cuts the text at its line breaks. For "a\nb" the first pass takes "a" and sets
                // start to 2, the second finds no break, takes "b" and sets start to 4, past the
                // size of 3, which ends the loop. A text that ends in a break gives one last empty
                // paragraph.
                while (start <= text.size()) {
                    const size_t end = std::min(text.find('\n', start), text.size());
                    const std::string paragraph = text.substr(start, end - start);
                    const auto lines = engine::TextLayout::Wrap(
                        engine::StyledText::Plain(paragraph), width, Fonts::LanguageTag(), measure);
                    // Starts at the second line, because the first begins with the paragraph and
                    // not at a place that Wrap chose.
                    for (size_t i = 1; i < lines.size(); ++i) {
                        ++wrappedLines;
                        // Guards the access to the first piece below.
                        ASSERT_FALSE(lines[i].pieces.empty()) << code << ": " << text;
                        const uint32_t first = CodePoints(lines[i].pieces[0].text).at(0);
                        EXPECT_FALSE(ClosesOrFollows(first))
                            << code << " at " << width << " px: line " << i + 1 << " of \""
                            << paragraph << "\" starts with " << Encode(first);
                    }
                    start = end + 1;
                }
            }
    }
    EXPECT_GT(wrappedLines, 1000); // the widths do make the texts wrap
}

} // namespace
