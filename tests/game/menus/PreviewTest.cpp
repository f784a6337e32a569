#include "engine/EngineFixture.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "game/menus/Menu.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace game;

namespace {
using engine::Color;

// Previews drawn headless with a plain white tile, so that every drawn pixel shows its cell's
// colour as it is.
class PreviewTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = std::make_unique<engine::Renderer>(nullptr, 64, 64);
        ASSERT_TRUE(renderer->Ok());
        menu.covers.push_back(std::make_shared<engine::Picture>(
            Menu::kCellPixels, Menu::kCellPixels,
            std::vector<uint8_t>(Menu::kCellPixels * Menu::kCellPixels * 4, 255)));
    }
    void TearDown() override {
        menu.covers.clear();
        renderer.reset();
        EngineFixture::TearDown();
    }
    // The pixel at x from the left and y from the top of the preview.
    static Color At(const engine::Picture& p, int x, int y) {
        return p.GetPixel(x, p.Height() - 1 - y);
    }
    std::shared_ptr<engine::Picture> Draw(const std::vector<Color>& cells, int w, int h,
                                          int& count) {
        auto picture = menu.SpriteFromArray(cells, w, h, count);
        EXPECT_EQ(picture->Width(), Menu::kPreviewPixels);
        EXPECT_EQ(picture->Height(), Menu::kPreviewPixels);
        return picture;
    }

    std::unique_ptr<engine::Renderer> renderer;
    Menu menu;
};

TEST_F(PreviewTest, APictureIsCentredInTenPixelCells) {
    const std::vector<Color> cells(10 * 8, Color{0, 0, 1, 1});
    int count = -1;
    const auto p = Draw(cells, 10, 8, count);
    EXPECT_EQ(count, 1);
    // The square from (78, 88) to (178, 168), and nothing beside it.
    EXPECT_EQ(At(*p, 78, 88).a, 1);
    EXPECT_EQ(At(*p, 177, 167).a, 1);
    EXPECT_EQ(At(*p, 128, 128).b, 1);
    for (auto [x, y] : {std::pair{77, 100}, {178, 100}, {100, 87}, {100, 168}})
        EXPECT_EQ(At(*p, x, y).a, 0) << x << "," << y;
}

TEST_F(PreviewTest, TheTopRowOfThePictureIsDrawnAtTheTop) {
    // Row 0 of a picture is its bottom row: red at the bottom, green on top.
    std::vector<Color> cells(2 * 2, Color{1, 0, 0, 1});
    cells[2] = cells[3] = {0, 1, 0, 1};
    int count = 0;
    const auto p = Draw(cells, 2, 2, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(At(*p, 125, 120).g, 1) << "upper cell";
    EXPECT_EQ(At(*p, 125, 132).r, 1) << "lower cell";
}

TEST_F(PreviewTest, OnlyOpaqueCellsAreDrawnAndEachColourIsCountedOnce) {
    // A 4 x 4 picture: transparent corners, one half-transparent cell, four colours.
    std::vector<Color> cells(16, Color{1, 0, 0, 1});
    for (int i : {0, 3, 12, 15})
        cells[i] = Color::Clear();
    cells[5] = {0, 1, 0, 0.5f};
    cells[6] = {0, 1, 0, 1};
    cells[9] = {0, 0, 1, 1};
    cells[10] = {1, 1, 1, 1};
    int count = 0;
    const auto p = Draw(cells, 4, 4, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(At(*p, 109, 109).a, 0) << "a transparent corner";
    // Cell 5 is column 1 of the second row from the bottom: third row from the top.
    EXPECT_EQ(At(*p, 123, 133).a, 0) << "the half-transparent cell";
}

TEST_F(PreviewTest, AWidePictureIsCutAtTheBorder) {
    int count = 0;
    const auto wide = Draw(std::vector<Color>(30 * 2, Color::White()), 30, 2, count);
    // x0 = 128 - 150 = -22: the picture runs past both sides.
    EXPECT_EQ(At(*wide, 0, 128).a, 1);
    EXPECT_EQ(At(*wide, 255, 128).a, 1);
    const auto largest = Draw(std::vector<Color>(25 * 25, Color::White()), 25, 25, count);
    EXPECT_EQ(At(*largest, 2, 128).a, 0) << "a margin of three pixels";
    EXPECT_EQ(At(*largest, 3, 128).a, 1);
    EXPECT_EQ(At(*largest, 252, 252).a, 1);
    EXPECT_EQ(At(*largest, 253, 128).a, 0);
}

TEST_F(PreviewTest, AnEmptyGridGivesATransparentPicture) {
    int count = -1;
    const auto p = Draw({}, 0, 0, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(At(*p, 128, 128).a, 0);
}

} // namespace
