/*
 * Checks how RGBA pixels become a grid of colour numbers and how that grid becomes clues. Colours
 * are numbered as they first appear, reading from the bottom row, and -1 stands for an empty cell.
 * The clue test builds its grid directly from such numbers, bottom row first.
 */
#include "game/puzzle/ColorGrid.h"

#include "game/puzzle/Clues.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ColorGridTest, PaletteFollowsFirstAppearanceFromTheBottomRow) {
    // Top row first: blue only in the upper row, red at the bottom left.
    const std::vector<std::uint8_t> pixels{0,   0, 255, 255, 0, 0, 0,   0,    // blue, empty
                                           255, 0, 0,   255, 0, 0, 255, 255}; // red, blue
    const ColorGrid grid = ColorGrid::FromRgba(2, 2, pixels, ColorGrid::RowOrder::TopFirst);
    ASSERT_EQ(grid.ColorCount(), 2);
    EXPECT_EQ(grid.Palette()[0], (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(grid.Palette()[1], (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(grid.At(0, 0), 0);
    EXPECT_EQ(grid.At(1, 0), 1);
    EXPECT_EQ(grid.At(0, 1), 1);
    EXPECT_EQ(grid.At(1, 1), -1);
}

TEST(ColorGridTest, OnlyFullyOpaquePixelsAreCells) {
    // All three pixels share one colour, so alpha alone decides: 254 is already empty.
    const std::vector<std::uint8_t> pixels{9, 9, 9, 254, 9, 9, 9, 0, 9, 9, 9, 255};
    const ColorGrid grid = ColorGrid::FromRgba(3, 1, pixels, ColorGrid::RowOrder::BottomFirst);
    EXPECT_EQ(grid.Cells(), (std::vector<int>{-1, -1, 0}));
}

TEST(ColorGridTest, PixelCountMustMatchTheSize) {
    // Twelve bytes are 3 pixels, but a 2 by 2 picture needs 4.
    const std::vector<std::uint8_t> pixels(12, 255);
    EXPECT_THROW(ColorGrid::FromRgba(2, 2, pixels, ColorGrid::RowOrder::TopFirst),
                 std::invalid_argument);
}

TEST(CluesTest, RunsCountPerColourAlongRowsAndColumns) {
    // Bottom row: a . a a; top row: b b . a
    const ColorGrid grid(4, 2, {Rgba{1, 0, 0, 255}, Rgba{2, 0, 0, 255}},
                         {0, -1, 0, 0, 1, 1, -1, 0});
    const Clues clues = Clues::FromGrid(grid);
    EXPECT_EQ(clues.Row(0, 0), (LineRuns{1, 2}));
    EXPECT_EQ(clues.Row(1, 0), LineRuns{});
    EXPECT_EQ(clues.Row(0, 1), (LineRuns{1}));
    EXPECT_EQ(clues.Row(1, 1), (LineRuns{2}));
    EXPECT_EQ(clues.Column(0, 3), (LineRuns{2}));
    EXPECT_EQ(clues.Column(1, 0), (LineRuns{1}));
    EXPECT_TRUE(clues.AreMetBy(grid.Cells()));
    // The last two cells of the top row are swapped. The row clues still hold, but column 3 now
    // has a run of 1 instead of 2.
    EXPECT_FALSE(clues.AreMetBy({0, -1, 0, 0, 1, 1, 0, -1}));
    // A list of the wrong length counts as not meeting the clues.
    EXPECT_FALSE(clues.AreMetBy({0, -1}));
}

} // namespace
} // namespace game
