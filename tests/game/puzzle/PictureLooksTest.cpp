#include "game/puzzle/PictureLooks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::PictureLooks;

// A grid from rows drawn top row first: '.' empty, 'a' colour 0, 'b' colour 1, ...
game::ColorGrid Grid(const std::vector<std::string>& rows, std::vector<game::Rgba> palette) {
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    std::vector<int> cells(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(height - 1 - y)][x];
            cells[static_cast<std::size_t>(y * width + x)] = c == '.' ? -1 : c - 'a';
        }
    return game::ColorGrid(width, height, std::move(palette), std::move(cells));
}

const game::Rgba red{220, 40, 40, 255};
const game::Rgba darkRed{200, 40, 45, 255};
const game::Rgba blue{40, 60, 220, 255};

TEST(PictureLooksTest, FindsTheClosestPairAmongAllColours) {
    const auto looks = PictureLooks::Of(Grid({"abc"}, {red, blue, darkRed}));
    EXPECT_EQ(looks.closest.first, 0);
    EXPECT_EQ(looks.closest.second, 2);
    EXPECT_LT(looks.closest.difference, PictureLooks::leastColorDifference);
    EXPECT_TRUE(looks.ColorsTooClose());
}

TEST(PictureLooksTest, OneColourHasNoPairAndIsNeverTooClose) {
    const auto looks = PictureLooks::Of(Grid({"aa", ".a"}, {red}));
    EXPECT_EQ(looks.closest.first, -1);
    EXPECT_EQ(looks.ClosestColorBlind().first, -1);
    EXPECT_FALSE(looks.ColorsTooClose());
}

TEST(PictureLooksTest, DistinctColoursPassTheBound) {
    EXPECT_FALSE(PictureLooks::Of(Grid({"ab"}, {red, blue})).ColorsTooClose());
}

TEST(PictureLooksTest, APaleColourIsFoundAgainstTheWhiteBoard) {
    const game::Rgba coolWhite{0xe2, 0xeb, 0xf2, 255};
    const auto looks = PictureLooks::Of(Grid({"ab"}, {red, coolWhite}));
    EXPECT_EQ(looks.palest, 1);
    EXPECT_NEAR(looks.palestDifference, 6.3, 0.1);
    EXPECT_TRUE(looks.TooPale());
    EXPECT_FALSE(PictureLooks::Of(Grid({"ab"}, {red, blue})).TooPale());
}

TEST(PictureLooksTest, RedAndGreenMergeForAColourBlindPlayer) {
    const game::Rgba green{60, 150, 40, 255};
    const game::Rgba brownRed{160, 110, 40, 255};
    const auto looks = PictureLooks::Of(Grid({"abc"}, {blue, green, brownRed}));
    EXPECT_GE(looks.closest.difference, PictureLooks::leastColorDifference);
    const PictureLooks::ClosestPair& blind = looks.ClosestColorBlind();
    EXPECT_EQ(blind.first, 1);
    EXPECT_EQ(blind.second, 2);
    EXPECT_LT(blind.difference, looks.closest.difference / 2);
}

TEST(PictureLooksTest, CountsCellsWithoutANeighbourOfTheirColour) {
    struct Case {
        std::vector<std::string> rows;
        int lonely;
    };
    const Case cases[] = {{{"aa", "aa"}, 0},          // a block
                          {{"a.a", ".a.", "a.a"}, 5}, // diagonal neighbours do not count
                          {{"abab", "baba"}, 8},      // a checkerboard dither: every cell alone
                          {{"aab", "bba"}, 2}, // a neighbour of another colour does not count
                          {{"a", "."}, 1},     // edges of the grid are no neighbours
                          {{"....", ".aa.", "...."}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureLooks::Of(Grid(c.rows, {red, blue})).lonelyCells, c.lonely)
            << c.rows.front();
}

} // namespace
