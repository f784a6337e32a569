// The board zoomed in and panned: the clue numbers of the rows and columns in view stand beside
// them, inside the room and clear of the cells; the zoom keeps the point it is centred on and
// never leaves a gap beside the grid that it need not.
#include "game/board/BoardZoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/profile/Player.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

// Runs of one in every other row and column, so that every line has many clue numbers.
std::vector<std::string> Comb() {
    std::vector<std::string> rows;
    for (int y = 0; y < 25; ++y)
        rows.push_back(y % 2 == 0 ? "r.r.r.r.r.r.r.r.r.r.r.r.r" : std::string(25, 'r'));
    return rows;
}

class BoardZoomTest : public BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        engine::Scene::SetScreenSize({1366, 768});
    }
    Pavlon& Board25(engine::Vector2 screen, const std::vector<std::string>& picture = Comb()) {
        engine::Scene::SetScreenSize(screen);
        WritePicture("vol3/1", picture, kColors);
        Pavlon& board = OpenScreen();
        Player::player->tutorial = -1;
        Build(board, 3, 1);
        Frames(150); // slid into place
        return board;
    }
    // A box of the board's units in root units.
    static LayoutBox Root(const Pavlon& board, const LayoutBox& box) {
        return box.Placed(board.placement.scale, board.placement.position);
    }
};

struct View {
    const char* name;
    engine::Vector2 screen;
    float zoom;
    engine::Vector2 pan; // root units
};

constexpr engine::Vector2 kTall{1366, 1366.0f * 1280 / 720};
constexpr engine::Vector2 kWide{1366, 768};

class ZoomedView : public BoardZoomTest, public ::testing::WithParamInterface<View> {};

TEST_P(ZoomedView, TheCluesOfTheLinesInViewStandBesideThemInsideTheRoom) {
    const View& view = GetParam();
    Pavlon& board = Board25(view.screen);
    const BoardZoom::Frame frame = board.ZoomFrame(board.Fit());
    board.boardZoom.ZoomAt((frame.room.min + frame.room.max) * 0.5f, view.zoom, frame);
    board.boardZoom.PanBy(view.pan, frame);
    Frames(1);
    const BoardZoom::Placement& p = board.placement;
    ASSERT_TRUE(board.boardZoom.Zoomed());
    const LayoutBox room = Root(board, p.room);
    const LayoutBox rowClip = Root(board, p.rowClip);
    const LayoutBox columnClip = Root(board, p.columnClip);
    const float cell = 100 * p.scale;
    int rowsInView = 0, columnsInView = 0;
    const GameColor& page = board.pageObjects[0];
    for (int j = 0; j < board.puzzle.h; ++j) {
        const float y = p.position.y + (50 + 100.0f * j - 50 * board.puzzle.h) * p.scale;
        if (y < rowClip.min.y || y > rowClip.max.y) continue;
        ++rowsInView;
        // hnums runs from the top row down.
        for (const Number* n : page.hnums[static_cast<size_t>(board.puzzle.h - 1 - j)]) {
            const LayoutBox box = RootSpace::BoxOf(*n->gameObject);
            EXPECT_NEAR((box.min.y + box.max.y) / 2, y, cell * 0.01f) << "row " << j;
            EXPECT_GE(box.min.x, rowClip.min.x - 0.01f) << "row " << j;
            EXPECT_LE(box.max.x, rowClip.max.x + 0.01f) << "row " << j;
        }
    }
    for (int i = 0; i < board.puzzle.w; ++i) {
        const float x = p.position.x + (50 + 100.0f * i - 50 * board.puzzle.w) * p.scale;
        if (x < columnClip.min.x || x > columnClip.max.x) continue;
        ++columnsInView;
        for (const Number* n : page.vnums[static_cast<size_t>(board.puzzle.w - 1 - i)]) {
            const LayoutBox box = RootSpace::BoxOf(*n->gameObject);
            EXPECT_NEAR((box.min.x + box.max.x) / 2, x, cell * 0.01f) << "column " << i;
            EXPECT_GE(box.min.y, columnClip.min.y - 0.01f) << "column " << i;
            EXPECT_LE(box.max.y, columnClip.max.y + 0.01f) << "column " << i;
        }
    }
    // Zoomed in, only part of the grid is in view, and the clue bands lie in the room.
    EXPECT_GT(rowsInView, 3);
    EXPECT_LT(rowsInView, board.puzzle.h);
    EXPECT_GT(columnsInView, 3);
    EXPECT_LT(columnsInView, board.puzzle.w);
    EXPECT_TRUE(rowClip.Inside(room));
    EXPECT_TRUE(columnClip.Inside(room));
}

INSTANTIATE_TEST_SUITE_P(
    BoardZoom, ZoomedView,
    ::testing::Values(View{"TallDoubledInTheMiddle", kTall, 2, {0, 0}},
                      View{"TallTripledAtTheFarCorner", kTall, 3, {-5000, -5000}},
                      View{"WideAtTheNearCorner", kWide, 2.5f, {3000, 3000}}),
    [](const ::testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

TEST_F(BoardZoomTest, ZoomingKeepsThePointItIsCentredOnAndPanningLeavesNoGapBesideTheGrid) {
    // One run a line: narrow clue bands, so that the zoom is free to keep its point.
    Pavlon& board = Board25(kTall, std::vector<std::string>(25, std::string(25, 'r')));
    const BoardZoom::Frame frame = board.ZoomFrame(board.Fit());
    const BoardZoom::Placement whole = board.boardZoom.Place(frame);
    EXPECT_FLOAT_EQ(whole.scale, board.Fit());
    EXPECT_EQ(whole.position, BoardLayout::Centring(board.Shape(), board.Fit(), 0));

    // A point over the grid's middle stays over the same spot of the board.
    const engine::Vector2 focus = whole.position + engine::Vector2{120, -80};
    const engine::Vector2 onBoard = (focus - whole.position) * (1 / whole.scale);
    board.boardZoom.ZoomAt(focus, 2, frame);
    const BoardZoom::Placement zoomed = board.boardZoom.Place(frame);
    EXPECT_FLOAT_EQ(zoomed.scale, 2 * whole.scale);
    const engine::Vector2 after = zoomed.position + onBoard * zoomed.scale;
    EXPECT_NEAR(after.x, focus.x, 0.01f);
    EXPECT_NEAR(after.y, focus.y, 0.01f);

    // Panned far in each direction, the grid's edges meet the room's edges or the clue bands.
    const LayoutBox grid = BoardLayout::Grid(board.Shape());
    board.boardZoom.PanBy({-1e5f, -1e5f}, frame); // to the top right corner
    const BoardZoom::Placement topRight = board.boardZoom.Place(frame);
    EXPECT_NEAR(topRight.position.x + grid.max.x * topRight.scale, frame.room.max.x, 0.01f);
    EXPECT_NEAR(grid.max.y, topRight.columnBand.min.y, 0.01f);
    board.boardZoom.PanBy({1e5f, 1e5f}, frame); // to the bottom left corner
    const BoardZoom::Placement bottomLeft = board.boardZoom.Place(frame);
    EXPECT_NEAR(grid.min.x, bottomLeft.rowBand.max.x, 0.01f);
    EXPECT_NEAR(bottomLeft.position.y + grid.min.y * bottomLeft.scale, frame.room.min.y, 0.01f);

    // Zoomed out past the whole picture: exactly the whole picture again.
    board.boardZoom.ZoomAt(focus, 0.1f, frame);
    EXPECT_FALSE(board.boardZoom.Zoomed());
    EXPECT_EQ(board.boardZoom.Place(frame).position, whole.position);
}

TEST_F(BoardZoomTest, TheBandsOfASmallGridEndWithItsLines) {
    // Ten cells a side, zoomed a little: the grid does not reach the room's far edges.
    Pavlon& board = Board25(kTall, std::vector<std::string>(10, std::string(10, 'r')));
    const BoardZoom::Frame frame = board.ZoomFrame(board.Fit());
    board.boardZoom.ZoomAt((frame.room.min + frame.room.max) * 0.5f, 1.3f, frame);
    const BoardZoom::Placement p = board.boardZoom.Place(frame);
    const LayoutBox grid = BoardLayout::Grid(board.Shape());
    ASSERT_LT(p.room.min.y, grid.min.y - 1) << "the grid ends above the room's bottom";
    EXPECT_NEAR(p.rowBand.min.y, grid.min.y, 0.01f);
    EXPECT_LE(p.columnBand.max.x, grid.max.x + 0.01f);
}
} // namespace
