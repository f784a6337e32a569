#include "game/puzzle/PuzzleMaker.h"

#include "game/puzzle/Difficulty.h"
#include "game/puzzle/PictureLooks.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using game::PuzzleMaker;
using game::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{200, 30, 40, 255};
const Rgba kBlue{30, 70, 200, 255};
const Rgba kGreen{40, 150, 60, 255};
const Rgba kBlack{25, 25, 30, 255};

// A picture drawn as text, top row first, each character a colour of the key, each drawn as a
// square of `scale` pixels: as a drawing programme would export a small drawing.
game::PicturePixels Drawn(const std::vector<std::string>& rows, const std::map<char, Rgba>& key,
                          int scale = 1) {
    const int width = static_cast<int>(rows.front().size()) * scale;
    const int height = static_cast<int>(rows.size()) * scale;
    game::PicturePixels picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba& c = key.at(
                rows[static_cast<std::size_t>(y / scale)][static_cast<std::size_t>(x / scale)]);
            picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return picture;
}

// The grid as text, top row first: '.' empty, 'a' the first colour of its palette, ...
std::vector<std::string> Rows(const game::ColorGrid& grid) {
    std::vector<std::string> rows;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid.Width(); ++x)
            row += grid.At(x, y) < 0 ? '.' : static_cast<char>('a' + grid.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

const std::vector<std::string> kBoat = {
    "....r.....", "...rrr....", "..rrrrr...", ".rrrrrrr..", "....k.....",
    "kkkkkkkkkk", ".kkkkkkkk.", "..kkkkkk..", "bbbbbbbbbb", "bbbbbbbbbb",
};
const std::map<char, Rgba> kBoatKey{{'.', kClear}, {'r', kRed}, {'k', kBlack}, {'b', kBlue}};

TEST(PuzzleMaker, ADrawingScaledUpComesBackCellForCellInItsOwnColours) {
    for (const int scale : {1, 8, 13}) {
        const PuzzleMaker maker = PuzzleMaker::Make(Drawn(kBoat, kBoatKey, scale));
        ASSERT_TRUE(maker.Result()) << scale;
        const auto& made = *maker.Result();
        // The bottom row comes first in the palette, as the game reads a level.
        EXPECT_EQ(Rows(made.grid),
                  (std::vector<std::string>{"....c.....", "...ccc....", "..ccccc...", ".ccccccc..",
                                            "....b.....", "bbbbbbbbbb", ".bbbbbbbb.", "..bbbbbb..",
                                            "aaaaaaaaaa", "aaaaaaaaaa"}))
            << scale;
        EXPECT_EQ(made.grid.Palette(), (std::vector<Rgba>{kBlue, kBlack, kRed})) << scale;
        EXPECT_EQ(made.changedCells, 0);
        EXPECT_TRUE(made.fairness.IsFair());
        EXPECT_TRUE(made.fairness.result.byLineLogic);
        EXPECT_GE(made.fairness.grade, 1);
        EXPECT_LE(made.fairness.grade, game::Difficulty::hardest);
    }
}

TEST(PuzzleMaker, APictureIsFittedIntoTwentyFiveCellsInItsShapeAndNeverEnlarged) {
    struct Case {
        int width, height;
        game::GridSize grid;
    };
    for (const Case& c : {Case{1000, 500, {25, 13}}, Case{300, 900, {8, 25}}, Case{10, 6, {10, 6}},
                          Case{4000, 10, {25, 1}}, Case{25, 25, {25, 25}}}) {
        const int longSide = std::min(25, std::max(c.width, c.height));
        EXPECT_EQ(game::FitGrid(c.width, c.height, longSide), c.grid) << c.width << "x" << c.height;
    }
}

TEST(PuzzleMaker, ColoursStayApartAndClearOfTheBoardAndPaleOrClearPixelsAreEmpty) {
    // Two reds too alike to tell apart on a phone, a pale cream as good as the white board, a
    // half-transparent corner: one red, empty cells, and every colour well off the board.
    const Rgba nearRed{210, 40, 45, 255};
    const Rgba cream{250, 248, 240, 255};
    const Rgba halfClear{30, 70, 200, 100};
    const PuzzleMaker maker = PuzzleMaker::Make(
        Drawn({"rrRRccbb", "rrRRccbb", "rrRRccbb", "bbbbbbHH", "bbbbbbHH"},
              {{'r', kRed}, {'R', nearRed}, {'c', cream}, {'b', kBlue}, {'H', halfClear}}, 6));
    ASSERT_TRUE(maker.Result());
    const game::ColorGrid& grid = maker.Result()->grid;
    EXPECT_EQ(grid.ColorCount(), 2);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"bbbb..aa", "bbbb..aa", "bbbb..aa", "aaaaaa..",
                                                    "aaaaaa.."}));
    const game::PictureLooks looks = game::PictureLooks::Of(grid);
    EXPECT_FALSE(looks.ColorsTooClose());
    EXPECT_FALSE(looks.TooPale());
}

TEST(PuzzleMaker, APlainBackgroundAroundADrawingIsLeftEmpty) {
    const Rgba sky{120, 180, 230, 255};
    const PuzzleMaker maker =
        PuzzleMaker::Make(Drawn({"ssssssss", "ssrrrrss", "ssrkkrss", "ssrrrrss", "ssssssss"},
                                {{'s', sky}, {'r', kRed}, {'k', kBlack}}, 10));
    ASSERT_TRUE(maker.Result());
    EXPECT_EQ(
        Rows(maker.Result()->grid),
        (std::vector<std::string>{"........", "..aaaa..", "..abba..", "..aaaa..", "........"}));
}

TEST(PuzzleMaker, APictureWithNothingToSolveIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        Rgba color;
        PuzzleMaker::Failure failure;
    };
    for (const Case& c : {Case{"transparent", kClear, PuzzleMaker::Failure::NothingLeft},
                          Case{"white", kWhite, PuzzleMaker::Failure::NothingLeft},
                          Case{"red all over", kRed, PuzzleMaker::Failure::OneColor}}) {
        const PuzzleMaker maker = PuzzleMaker::Make(Drawn({"xxxx", "xxxx"}, {{'x', c.color}}, 20));
        EXPECT_TRUE(maker.Done()) << c.what;
        EXPECT_FALSE(maker.Result()) << c.what;
        EXPECT_EQ(maker.Failed(), c.failure) << c.what;
    }
}

TEST(PuzzleMaker, OneColourOnTheBoardIsAPuzzle) {
    const PuzzleMaker maker = PuzzleMaker::Make(
        Drawn({"..kk..", ".kkkk.", "kkkkkk", ".k..k."}, {{'.', kWhite}, {'k', kBlack}}, 5));
    ASSERT_TRUE(maker.Result());
    EXPECT_EQ(maker.Result()->grid.ColorCount(), 1);
}

// Pairs of cells that touch only at a corner: each pair has a twin placement with the same
// clues, so the picture has many solutions as it stands.
const std::vector<std::string> kTwins = {
    "..........", ".k........", "..k.......", "......k...", ".....k....",
    "..........", "........k.", ".........k", "...k......", "....k.....",
};

TEST(PuzzleMaker, APictureWithMoreThanOneSolutionIsChangedAsLittleAsItTakes) {
    const auto picture = Drawn(kTwins, {{'.', kWhite}, {'k', kGreen}}, 4);
    const game::ColorGrid original =
        game::ColorGrid::FromRgba(10, 10, Drawn(kTwins, {{'.', kClear}, {'k', kGreen}}).rgba,
                                  game::ColorGrid::RowOrder::TopFirst);
    ASSERT_NE(game::LevelFairness::Of(original).result.outcome, game::SolveResult::Outcome::Unique);

    const PuzzleMaker maker = PuzzleMaker::Make(picture);
    ASSERT_TRUE(maker.Result());
    const auto& made = *maker.Result();
    EXPECT_TRUE(made.fairness.IsFair());
    EXPECT_EQ(made.fairness.result.outcome, game::SolveResult::Outcome::Unique);
    EXPECT_TRUE(made.fairness.result.byLineLogic);
    EXPECT_EQ(made.sizeChange, 0);
    EXPECT_FALSE(made.fewerColors);
    // It says how many cells it changed, and no more were.
    int changed = 0;
    for (std::size_t i = 0; i < original.Cells().size(); ++i)
        changed += original.Cells()[i] != made.grid.Cells()[i] ? 1 : 0;
    EXPECT_EQ(changed, made.changedCells);
    EXPECT_GE(changed, 1);
    EXPECT_LE(changed, PuzzleMaker::MaxChanges({10, 10}));
}

TEST(PuzzleMaker, WorksAStepAtATimeToTheSameResult) {
    const auto picture = Drawn(kTwins, {{'.', kWhite}, {'k', kGreen}}, 4);
    PuzzleMaker maker(picture);
    int steps = 0;
    while (maker.Step())
        ++steps;
    EXPECT_GT(steps, 1) << "the changes are made over several steps";
    EXPECT_TRUE(maker.Done());
    EXPECT_FALSE(maker.Step());
    ASSERT_TRUE(maker.Result());
    EXPECT_EQ(maker.Result()->grid.Cells(), PuzzleMaker::Make(picture).Result()->grid.Cells());
}

} // namespace
