#include "engine/assets/PngReader.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

struct Cell {
    int x, y;
};

// What one tutorial step has the player paint, with the colour active at that step.
struct TutorialStep {
    int step;
    int color;
    std::vector<Cell> cells;
};

std::vector<Cell> Row(int y, int fromX, int toX) {
    std::vector<Cell> cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y});
    return cells;
}

std::vector<Cell> Column(int x, int fromY, int toY) {
    std::vector<Cell> cells;
    for (int y = fromY; y <= toY; ++y)
        cells.push_back({x, y});
    return cells;
}

ColorGrid LoadLevel(const std::string& name) {
    std::string error;
    const auto image = engine::PngReader::Load(std::string(HUEGRID_ASSETS_DIR) + "/" + name,
                                               maxLevelPictureSide, error);
    if (!image) ADD_FAILURE() << name << ": " << error;
    if (!image) return {};
    return ColorGrid::FromRgba(image->width, image->height, image->rgba,
                               ColorGrid::RowOrder::TopFirst);
}

void ExpectStepsPaintTheirColour(const ColorGrid& grid, const std::vector<TutorialStep>& steps) {
    ASSERT_EQ(grid.Width(), 10);
    ASSERT_EQ(grid.Height(), 10);
    for (const TutorialStep& step : steps)
        for (const Cell& cell : step.cells)
            EXPECT_EQ(grid.At(cell.x, cell.y), step.color)
                << "step " << step.step << " cell (" << cell.x << ", " << cell.y << ")";
}

int CountOf(const ColorGrid& grid, int color) {
    return static_cast<int>(std::count(grid.Cells().begin(), grid.Cells().end(), color));
}

TEST(TutorialLevelsTest, StandardTutorialCellsAreOfTheColourEachStepPaints) {
    const ColorGrid grid = LoadLevel("vol1/1.png");
    ExpectStepsPaintTheirColour(grid, {{1, 0, Row(0, 0, 9)},
                                       {2, 0, Column(7, 1, 9)},
                                       {4, 1, Row(4, 0, 3)},
                                       {5, 1, {{5, 4}}},
                                       {6, 1, Column(2, 3, 6)},
                                       {7, 1, {{2, 1}}}});
    // Row 4 shows the runs 4 and 1, column 2 the runs 1 and 4: exactly the cells marked.
    for (int x : {4, 6, 7, 8, 9})
        EXPECT_NE(grid.At(x, 4), 1) << "row 4, x " << x;
    for (int y : {0, 2, 7, 8, 9})
        EXPECT_NE(grid.At(2, y), 1) << "column 2, y " << y;
    // Colour 0 must stay unsolved after step 2, or the board would leave colour 0 by itself
    // and skip the step that teaches the colour buttons.
    EXPECT_GT(CountOf(grid, 0), 19);
}

TEST(TutorialLevelsTest, SecondGameTutorialSolvesColourZeroWithItsFirstStep) {
    const ColorGrid grid = LoadLevel("vol1000/1.png");
    ExpectStepsPaintTheirColour(grid, {{1, 0, Row(0, 3, 6)},
                                       {3, 1, Column(7, 1, 8)},
                                       {4, 1, Row(5, 0, 3)},
                                       {5, 1, Row(5, 5, 8)}});
    // The bar refuses colour 1 at step 2: painting the four cells must complete colour 0.
    EXPECT_EQ(CountOf(grid, 0), 4);
    EXPECT_NE(grid.At(4, 5), 1);
}

} // namespace
} // namespace game
