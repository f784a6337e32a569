// The board's fit: every clue number of every shipped level lies wholly in the room the bar
// leaves, at the usual phone and desktop window sizes, and the clue boxes the layout reckons
// with are where the clue objects stand.
#include "engine/assets/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/BoardLayout.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/profile/Player.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "support/BoardFixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

struct Level {
    std::string name;
    BoardShape shape;
};

const std::vector<Level>& ShippedLevels() {
    static const std::vector<Level> levels = [] {
        std::vector<Level> all;
        for (const auto& volume : Data::volumes().ToArray())
            for (int l = 1; l <= volume.count; ++l) {
                const std::string name = LevelNames::PicturePath(volume.id, l);
                std::string error;
                const auto image =
                    engine::PngReader::Load(std::string(HUEGRID_ASSETS_DIR) + "/" + name + ".png",
                                            game::maxLevelPictureSide, error);
                if (!image) {
                    ADD_FAILURE() << name << ": " << error;
                    continue;
                }
                const game::Board board = game::Board::FromGrid(game::ColorGrid::FromRgba(
                    image->width, image->height, image->rgba, game::ColorGrid::RowOrder::TopFirst));
                all.push_back({name, {board.w, board.h, board.maxHNums, board.maxVNums}});
            }
        return all;
    }();
    return levels;
}

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindows[] = {{720, 1280}, {1080, 1920}, {1366, 768}, {1920, 1080}};

engine::Vector2 ScreenUnits(WindowSize window) {
    return {1366, 1366.0f * window.height / window.width};
}

class BoardFit : public BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        engine::Scene::SetScreenSize({1366, 768});
    }
    // The room the bar leaves at this window size, as the bar's own layout tells the board.
    engine::Vector2 KeepClear(WindowSize window) {
        engine::Scene::SetScreenSize(ScreenUnits(window));
        return OpenScreen().keepClear;
    }
};

// The fit of the picture and its clue areas as they were always counted.
float PlainFit(const BoardShape& s, engine::Vector2 screen, engine::Vector2 keepClear) {
    const float needW = (std::max(s.w, 10) + 1.5f) * 100 + s.maxHNums * 80;
    const float needH = (std::max(s.h, 10) + 1.5f) * 100 + s.maxVNums * 90;
    const float availW = screen.x - 2 * keepClear.x;
    const float availH = std::min(screen.y * 0.8f, screen.y - 2 * keepClear.y);
    return std::min({1.0f, availW / needW, availH / needH});
}

// A box that may touch the room's edge, within the rounding of floats.
LayoutBox Loosened(const LayoutBox& box) {
    constexpr engine::Vector2 kSlack{0.01f, 0.01f};
    return {box.min - kSlack, box.max + kSlack};
}

bool ShowsEveryClue(const BoardShape& shape, float fit, const LayoutBox& room) {
    const engine::Vector2 centre = BoardLayout::Centring(shape, fit, 0);
    const LayoutBox loose = Loosened(room);
    return BoardLayout::RowClues(shape).Placed(fit, centre).Inside(loose) &&
           BoardLayout::ColumnClues(shape).Placed(fit, centre).Inside(loose) &&
           BoardLayout::Grid(shape).Placed(fit, centre).Inside(loose);
}

// Where the plain fit already shows every clue it stays; elsewhere the board is made smaller
// until it does.
TEST_F(BoardFit, EveryShippedLevelShowsEveryClueWhollyInTheRoomAtEveryWindowSize) {
    ASSERT_GT(ShippedLevels().size(), 200u);
    for (const WindowSize window : kWindows) {
        const engine::Vector2 screen = ScreenUnits(window);
        const engine::Vector2 keepClear = KeepClear(window);
        const LayoutBox room = BoardLayout::FreeArea(screen, keepClear);
        int mended = 0;
        for (const Level& level : ShippedLevels()) {
            const float fit = BoardLayout::Fit(level.shape, screen, keepClear, 0);
            const float plain = PlainFit(level.shape, screen, keepClear);
            const std::string where = level.name + " at " + std::to_string(window.width) + "x" +
                                      std::to_string(window.height);
            EXPECT_TRUE(ShowsEveryClue(level.shape, fit, room)) << where;
            if (ShowsEveryClue(level.shape, plain, room)) {
                EXPECT_FLOAT_EQ(fit, plain) << where;
            } else {
                EXPECT_LT(fit, plain) << where;
                ++mended;
            }
        }
        std::printf("%dx%d: %d of %zu levels fitted smaller to show every clue\n", window.width,
                    window.height, mended, ShippedLevels().size());
    }
}

// The colour symbols take one more slot beside every row and above every column.
TEST_F(BoardFit, WithColourSymbolsEveryShippedLevelShowsEveryClueAndSymbolInTheRoom) {
    for (const WindowSize window : kWindows) {
        const engine::Vector2 screen = ScreenUnits(window);
        const engine::Vector2 keepClear = KeepClear(window);
        const LayoutBox room = BoardLayout::FreeArea(screen, keepClear);
        for (const Level& level : ShippedLevels()) {
            BoardShape shape = level.shape;
            shape.maxHNums += 1;
            shape.maxVNums += 1;
            EXPECT_TRUE(ShowsEveryClue(shape, BoardLayout::Fit(shape, screen, keepClear, 0), room))
                << level.name << " at " << window.width << "x" << window.height;
        }
    }
}

// A grid of 13 runs in every other row and column: far more clues than the plain fit allows for.
std::vector<std::string> Comb() {
    std::vector<std::string> rows;
    for (int y = 0; y < 25; ++y)
        rows.push_back(y % 2 == 0 ? "r.r.r.r.r.r.r.r.r.r.r.r.r" : std::string(25, '.'));
    rows.back()[0] = 'r';
    return rows;
}

TEST_F(BoardFit, TheClueObjectsStandInTheBoxesTheLayoutReckonsWithInsideTheRoom) {
    engine::Scene::SetScreenSize(ScreenUnits({720, 1280}));
    WritePicture("vol3/1", Comb(), kColors);
    Pavlon& board = OpenScreen();
    Player::player->tutorial = -1;
    Build(board, 3, 1);
    Frames(150); // slid into place
    ASSERT_EQ(board.puzzle.maxHNums, 13);
    const float fit = board.Fit();
    const engine::Vector2 centre = board.gameObject->localPosition;
    const LayoutBox room = BoardLayout::FreeArea(engine::Scene::ScreenSize(), board.keepClear);
    const LayoutBox rows = BoardLayout::RowClues(board.Shape()).Placed(fit, centre);
    const LayoutBox columns = BoardLayout::ColumnClues(board.Shape()).Placed(fit, centre);
    int numbers = 0;
    for (const auto* lines : {&board.pageObjects[0].hnums, &board.pageObjects[0].vnums})
        for (const std::vector<Number*>& line : *lines)
            for (const Number* n : line) {
                const LayoutBox box = RootSpace::BoxOf(*n->gameObject);
                const LayoutBox& area = lines == &board.pageObjects[0].hnums ? rows : columns;
                EXPECT_TRUE(box.Inside(Loosened(area))) << numbers;
                EXPECT_TRUE(box.Inside(Loosened(room))) << numbers;
                ++numbers;
            }
    EXPECT_GT(numbers, 300);
}

} // namespace
