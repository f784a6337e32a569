#include "engine/assets/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/ui/FaceRuns.h"
#include "engine/ui/TextRaster.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

std::string FontFile(const std::string& name) {
    return std::string(HUEGRID_ASSETS_DIR) + "/fonts/" + name;
}

// A null face and a face without a family name both give an empty string, so a wrong lookup shows
// up as a failed comparison and not as a crash.
std::string FamilyOf(TTF_Font* face) {
    const char* name = face ? TTF_FontFaceFamilyName(face) : nullptr;
    return name ? name : "";
}

// The shipped Latin and Japanese faces, Latin first.
class FontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        // The tests compare the counters with absolute numbers, which hold only when counting
        // starts afresh here.
        Fonts::Reset();
        Fonts::AddFamily("latin", FontFile("latin-regular.ttf"), FontFile("latin-bold.ttf"));
        Fonts::AddFamily("japanese", FontFile("japanese-regular.otf"),
                         FontFile("japanese-bold.otf"));
        Fonts::Prefer("en", {"latin", "japanese"});
    }
    void TearDown() override {
        // Faces have to be closed while SDL_ttf is still running, so the reset comes before
        // TTF_Quit.
        Fonts::Reset();
        TTF_Quit();
    }
};

TEST_F(FontsTest, OneFacePerFileAndWeightServesEverySize) {
    std::vector<float> widths;
    // Eleven sizes, from 10 to 80 in steps of 7.
    for (int size = 10; size <= 80; size += 7)
        widths.push_back(TextRaster::Width("Hello", false, size));
    for (size_t i = 1; i < widths.size(); ++i)
        EXPECT_GT(widths[i], widths[i - 1]);
    // Going back to a size measures as it did the first time.
    EXPECT_FLOAT_EQ(TextRaster::Width("Hello", false, 10), widths[0]);
    // Twice the size gives about twice the width; rounding to whole pixels may move the ratio
    // between 1.9 and 2.1.
    EXPECT_NEAR(TextRaster::Width("Hello", false, 80) / TextRaster::Width("Hello", false, 40), 2,
                0.1);
    // All the sizes measured so far share one open face and one read of its file.
    Fonts::Counters count = Fonts::Count();
    EXPECT_EQ(count.facesOpened, 1);
    EXPECT_EQ(count.filesRead, 1);
    // Bold has a file of its own, so this line adds the second face and the second read.
    EXPECT_GT(TextRaster::Width("Hello", true, 30), TextRaster::Width("Hello", false, 30));
    count = Fonts::Count();
    EXPECT_EQ(count.facesOpened, 2);
    EXPECT_EQ(count.filesRead, 2);
    EXPECT_EQ(count.facesOpen, 2);
}

TEST_F(FontsTest, AFamilyIsOpenedOnlyWhenACharacterNeedsIt) {
    TextRaster::Width("Latin only", false, 20);
    EXPECT_EQ(Fonts::Count().facesOpened, 1);
    TextRaster::Width("かな", false, 20);
    EXPECT_EQ(Fonts::Count().facesOpened, 2);
    EXPECT_EQ(Fonts::Count().filesRead, 2);
}

// A browser fetches the faces of other scripts after the start: text drawn before they arrive
// takes what is there, and the arrival makes it stale.
TEST_F(FontsTest, AFaceThatArrivesLateIsUsedOnceRetried) {
    namespace fs = std::filesystem;
    const fs::path late = fs::path(testing::TempDir()) / "late-fonts";
    fs::remove_all(late);
    fs::create_directories(late);
    // Drops the fixture's families, so that "japanese" can be registered with a path where no file
    // exists yet.
    Fonts::Reset();
    Fonts::AddFamily("latin", FontFile("latin-regular.ttf"));
    Fonts::AddFamily("japanese", (late / "japanese-regular.otf").string());
    Fonts::Prefer("en", {"latin", "japanese"});

    EXPECT_EQ(Fonts::FaceFor(U'か', false), Fonts::Primary(false)) << "the box of the first face";
    unsigned generation = Fonts::Generation();
    Fonts::RetryMissing();
    EXPECT_EQ(Fonts::Generation(), generation) << "nothing arrived: nothing is stale";

    fs::copy_file(FontFile("japanese-regular.otf"), late / "japanese-regular.otf");
    Fonts::RetryMissing();
    EXPECT_NE(Fonts::Generation(), generation) << "text drawn before is stale";
    TTF_Font* japanese = Fonts::FaceFor(U'か', false);
    EXPECT_NE(japanese, Fonts::Primary(false));
    EXPECT_EQ(FamilyOf(japanese), FamilyOf(Fonts::FaceFor(U'字', false)));
    // The Latin file and the one that arrived: the failed attempts before it do not count as
    // reads.
    EXPECT_EQ(Fonts::Count().filesRead, 2);
    Fonts::Reset();
    fs::remove_all(late);
}

// While a preferred face is on its way, no face after it is fetched for a character it may
// have, and the choice is made again once it is there.
TEST_F(FontsTest, AFaceOnItsWayIsWantedAndTheFacesAfterItWait) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "fonts-on-their-way";
    fs::remove_all(root);
    fs::create_directories(root / "fonts");
    const std::string previousRoot = Assets::Root();
    Assets::SetRoot(root.string());
    std::vector<std::string> wanted;
    Assets::SetWantListener([&](const std::string& path) { wanted.push_back(path); });
    Assets::ExpectFile("fonts/japanese-regular.otf");
    Assets::ExpectFile("fonts/chinese-regular.otf");
    Fonts::Reset();
    Fonts::AddFamily("latin", FontFile("latin-regular.ttf"));
    Fonts::AddFamily("japanese", Assets::FullPath("fonts/japanese-regular.otf"));
    Fonts::AddFamily("chinese", Assets::FullPath("fonts/chinese-regular.otf"));
    Fonts::Prefer("en", {"latin", "japanese", "chinese"});

    EXPECT_EQ(Fonts::FaceFor(U'か', false), Fonts::Primary(false)) << "the first face meanwhile";
    EXPECT_EQ(wanted, std::vector<std::string>{"fonts/japanese-regular.otf"});
    fs::copy_file(FontFile("japanese-regular.otf"), root / "fonts/japanese-regular.otf");
    Fonts::RetryMissing();
    EXPECT_NE(Fonts::FaceFor(U'か', false), Fonts::Primary(false)) << "chosen again on arrival";
    EXPECT_EQ(wanted.size(), 1u) << "the face after it was never needed";

    Assets::GiveUp("fonts/japanese-regular.otf");
    Assets::GiveUp("fonts/chinese-regular.otf");
    Assets::SetWantListener(nullptr);
    Assets::SetRoot(previousRoot);
    Fonts::Reset();
    fs::remove_all(root);
}

TEST_F(FontsTest, ABoldlessFamilyEmboldensItsOneFile) {
    // No Prefer call follows this reset, so the family has to be found without being named in a
    // preference.
    Fonts::Reset();
    Fonts::AddFamily("fallback", FontFile("fallback.ttf"));
    TTF_Font* regular = Fonts::FaceFor(U'字', false);
    TTF_Font* bold = Fonts::FaceFor(U'字', true);
    ASSERT_TRUE(regular && bold);
    // The bold style is set on the TTF_Font itself, so one shared face would turn regular text
    // bold as well.
    EXPECT_NE(regular, bold);
    EXPECT_EQ(TTF_GetFontStyle(regular) & TTF_STYLE_BOLD, 0);
    EXPECT_NE(TTF_GetFontStyle(bold) & TTF_STYLE_BOLD, 0);
    EXPECT_EQ(Fonts::Count().filesRead, 1); // the two faces share the bytes
}

TEST_F(FontsTest, AFamilyThatCannotBeOpenedLeavesTheNextToDraw) {
    Fonts::AddFamily("missing", "/nonexistent/font.ttf");
    Fonts::Prefer("en", {"missing", "latin"});
    EXPECT_EQ(FamilyOf(Fonts::Primary(false)), "Noto Sans");
    EXPECT_EQ(FamilyOf(Fonts::FaceFor('a', false)), "Noto Sans");
    // The Latin and Japanese families are still registered, but a list that names only the missing
    // one gives no face, and text then measures as 0 wide.
    Fonts::Prefer("en", {"missing"});
    EXPECT_EQ(Fonts::Primary(false), nullptr);
    EXPECT_EQ(TextRaster::Width("a", false, 20), 0);
}

TEST_F(FontsTest, EachCharacterComesFromTheFirstFaceThatHasIt) {
    // The space goes with the Latin run before it. The "!" returns to the Latin face, as the
    // search starts again from the first family and does not stay with the face last used.
    const std::vector<FaceRun> runs = SplitByFace("Tō かな!", false);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Tō ");
    EXPECT_EQ(FamilyOf(runs[0].face), "Noto Sans");
    EXPECT_EQ(runs[1].text, "かな");
    EXPECT_EQ(FamilyOf(runs[1].face), "Noto Sans CJK JP");
    EXPECT_EQ(runs[2].text, "!");
    EXPECT_EQ(FamilyOf(runs[2].face), "Noto Sans");
}

TEST_F(FontsTest, CombiningMarksStayWithTheirLetter) {
    // e + combining acute, and ka + combining voicing mark: each stays one run of its face.
    const std::vector<FaceRun> latin = SplitByFace("e\u0301", false);
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(FamilyOf(latin[0].face), "Noto Sans");
    const std::vector<FaceRun> kana = SplitByFace("か\u3099", false);
    ASSERT_EQ(kana.size(), 1u);
    EXPECT_EQ(FamilyOf(kana[0].face), "Noto Sans CJK JP");
}

TEST_F(FontsTest, MalformedBytesAreDrawnAsTheReplacementCharacter) {
    // The byte 0xFF never occurs in valid UTF-8. The runs are joined before comparing because the
    // replacement character may come from another face than the "a".
    const std::vector<FaceRun> runs = SplitByFace("a\xff", false);
    std::string text;
    for (const FaceRun& run : runs)
        text += run.text;
    EXPECT_EQ(text, "a\uFFFD");
}

TEST_F(FontsTest, APreferenceChangeMakesDrawnTextStale) {
    const unsigned before = Fonts::Generation();
    Fonts::Prefer("en", {"latin", "japanese"}); // the same: nothing to redraw
    EXPECT_EQ(Fonts::Generation(), before);
    // The Japanese face has Latin letters too, so with that family first even "a" is taken from
    // it.
    Fonts::Prefer("ja", {"japanese", "latin"});
    EXPECT_NE(Fonts::Generation(), before);
    EXPECT_EQ(Fonts::LanguageTag(), "ja");
    EXPECT_EQ(FamilyOf(Fonts::FaceFor('a', false)), "Noto Sans CJK JP");
}

} // namespace
} // namespace engine
