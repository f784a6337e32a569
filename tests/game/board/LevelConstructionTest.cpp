#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Holds just the three values under test, with an equality that lets whole clue lists be compared.
// Inside this namespace the short name means this type, so the board's own clue is written
// game::Clue.
struct Clue {
    int num, start, end;
    bool operator==(const Clue&) const = default;
};

// Keeps the order of the line, because the order of the runs is part of what the tests check.
std::vector<Clue> Clues(const game::ClueLine& line) {
    std::vector<Clue> clues;
    for (const game::Clue& n : line)
        clues.push_back({n.num, n.start, n.end});
    return clues;
}

class LevelConstruction : public BoardFixture {};

TEST_F(LevelConstruction, OnePixelGivesOnePageWithOneCellAndTwoClues) {
    WritePicture("vol3/1", {"r"}, kColors);
    Pavlon& board = OpenBoard(3, 1);
    ASSERT_EQ(board.puzzle.pages.size(), 1u);
    EXPECT_EQ(board.puzzle.w, 1);
    EXPECT_EQ(board.puzzle.pages[0].At(0, 0).state, game::CellState::Unpainted);
    EXPECT_EQ(Clues(board.puzzle.pages[0].hnums[0]), (std::vector<Clue>{{1, 0, 0}}));
    EXPECT_EQ(Clues(board.puzzle.pages[0].vnums[0]), (std::vector<Clue>{{1, 0, 0}}));
    EXPECT_FALSE(board.loading);
    EXPECT_TRUE(board.hasChanged);
}

TEST_F(LevelConstruction, APictureFarLargerThanALevelIsRefusedAsAMissingOne) {
    WritePicture("vol3/1", {"rr", "rb"}, kColors);
    WritePicture("vol3/2", std::vector<std::string>(101, std::string(101, 'r')), kColors);
    Pavlon& board = OpenBoard(3, 1);
    Build(board, 3, 2);
    EXPECT_EQ(board.puzzle.w, 2) << "the old board stays";
    EXPECT_EQ(board.puzzle.pages.size(), 2u);
    EXPECT_FALSE(board.loading);
    WritePicture("vol3/2", std::vector<std::string>(25, std::string(25, 'r')), kColors);
    Build(board, 3, 2);
    EXPECT_EQ(board.puzzle.w, 25) << "the largest shipped size is built";
}

TEST_F(LevelConstruction, PaletteInOrderOfFirstAppearanceFromTheBottomRow) {
    // Top row first: blue first appears in the second row from the bottom.
    WritePicture("vol3/2", {"rrr", "rbr", "r.r"}, kColors);
    Pavlon& board = OpenBoard(3, 2);
    ASSERT_EQ(board.colors.size(), 2u);
    EXPECT_NEAR(board.colors[0].r, 0xE0 / 255.0f, 1e-6);
    EXPECT_NEAR(board.colors[1].b, 0xD0 / 255.0f, 1e-6);
    EXPECT_EQ(board.puzzle.pages[1].clr, 1);
}

TEST_F(LevelConstruction, OnlyFullyOpaquePixelsAreCells) {
    WritePicture("vol3/3", {"rh."}, kColors);
    Pavlon& board = OpenBoard(3, 3);
    ASSERT_EQ(board.puzzle.pages.size(), 1u);
    EXPECT_EQ(board.puzzle.pages[0].At(0, 0).state, game::CellState::Unpainted);
    EXPECT_EQ(Clues(board.puzzle.pages[0].hnums[0]), (std::vector<Clue>{{1, 0, 0}}));
    EXPECT_TRUE(board.puzzle.pages[0].vnums[0].empty()); // the transparent pixel
    EXPECT_TRUE(board.puzzle.pages[0].vnums[1].empty()); // the pixel of alpha 254
}

TEST_F(LevelConstruction, RowCluesRightmostRunFirstAndColumnCluesLowestFirst) {
    WritePicture("vol3/4", {"r.rr", "....", "r...", "r..r"}, kColors);
    Pavlon& board = OpenBoard(3, 4);
    const game::BoardPage& page = board.puzzle.pages[0];
    EXPECT_EQ(Clues(page.hnums[0]), (std::vector<Clue>{{2, 2, 3}, {1, 0, 0}})); // top row
    EXPECT_TRUE(page.hnums[1].empty());
    EXPECT_EQ(Clues(page.vnums[3]), (std::vector<Clue>{{2, 0, 1}, {1, 3, 3}})); // leftmost column
    EXPECT_EQ(Clues(page.vnums[1]), (std::vector<Clue>{{1, 3, 3}}));            // its top cell only
    EXPECT_EQ(Clues(page.vnums[0]), (std::vector<Clue>{{1, 0, 0}, {1, 3, 3}})); // rightmost column
    EXPECT_EQ(board.puzzle.maxHNums, 2);
    EXPECT_EQ(board.puzzle.maxVNums, 2);
}

TEST_F(LevelConstruction, AColumnOfItsTopTwoCells) {
    WritePicture("vol3/5", {"r", "r", ".", "."}, kColors);
    Pavlon& board = OpenBoard(3, 5);
    EXPECT_EQ(Clues(board.puzzle.pages[0].vnums[0]), (std::vector<Clue>{{2, 2, 3}}));
}

TEST_F(LevelConstruction, TwoDigitRowCluesAreNarrowedColumnCluesAreNot) {
    std::vector<std::string> rows(12, "r...........");
    rows[0] = "rrrrrrrrrrrr";
    WritePicture("vol3/6", rows, kColors);
    Pavlon& board = OpenBoard(3, 6);
    ASSERT_EQ(board.puzzle.pages[0].hnums[0][0].num, 12);
    ASSERT_EQ(board.puzzle.pages[0].vnums[11][0].num, 12);
    const Number* row = board.pageObjects[0].hnums[0][0];
    const Number* column = board.pageObjects[0].vnums[11][0];
    EXPECT_EQ(row->t->text, "12");
    EXPECT_EQ(row->gameObject->localScale, (engine::Vector2{0.8f, 1}));
    EXPECT_EQ(column->gameObject->localScale, (engine::Vector2{1, 1}));
    EXPECT_EQ(board.pageObjects[0].hnums[1][0]->gameObject->localScale, (engine::Vector2{1, 1}));
}

TEST_F(LevelConstruction, SeparatorsEveryFiveCells) {
    WritePicture("vol3/7", std::vector<std::string>(5, "rrrrr"), kColors);
    WritePicture("vol3/8", std::vector<std::string>(11, "rrrrrr"), kColors);
    Pavlon& board = OpenBoard(3, 7);
    // Five cells a side need no separator, since a line at 5 would fall on the edge of the field.
    EXPECT_TRUE(board.separators.empty());
    Build(board, 3, 8);
    // A field 6 wide and 11 high has horizontal lines at 5 and 10 and a vertical one at 5.
    ASSERT_EQ(board.separators.size(), 3u);
    EXPECT_EQ(board.separators[0]->Size(), (engine::Vector2{600, 8})); // horizontal at 5
    // Cells are 100 units and positions count from the middle of the field, so the line at row 10
    // lies 10 * 100 - 1100 / 2 = 450 above it.
    EXPECT_EQ(board.separators[1]->localPosition, (engine::Vector2{0, 1000 - 550}));
    EXPECT_EQ(board.separators[2]->Size(), (engine::Vector2{8, 1100})); // vertical at 5
}

TEST_F(LevelConstruction, TheBuildWaitsOneFixedStepPerPageAndPerTwoLines) {
    WritePicture("vol3/9", {"rgbr.", "rgbrr", "..bbb"}, kColors); // 5 x 3, three colours
    Pavlon& board = OpenScreen();
    const int steps = Build(board, 3, 9);
    // For this picture that is 3 + 3 * (2 + 3) = 18 steps. The halves round up, because a last odd
    // line still takes a step.
    EXPECT_EQ(steps, 3 + 3 * (2 + 3)); // C + C * (ceil(h / 2) + ceil(w / 2))
}

TEST_F(LevelConstruction, ABoardHoldsAtMostTenCoins) {
    WritePicture("vol3/10", std::vector<std::string>(25, std::string(25, 'r')), kColors);
    Pavlon& board = OpenBoard(3, 10);
    int coins = 0;
    for (const game::BoardCell& c : board.puzzle.pages[0].field)
        coins += c.coin ? 1 : 0;
    EXPECT_LE(coins, 10);
    EXPECT_GT(coins, 0); // 625 draws at 9 % each cannot all miss in practice
}

TEST_F(LevelConstruction, AboutOneCellInElevenHidesACoin) {
    // Small boards, far from the limit of ten: every cell draws, at 9 % each.
    WritePicture("vol3/12", std::vector<std::string>(5, std::string(5, 'r')), kColors);
    Pavlon& board = OpenBoard(3, 12);
    constexpr int builds = 200;
    int coins = 0;
    for (int seed = 0; seed < builds; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        Build(board, 3, 12);
        for (const game::BoardCell& c : board.puzzle.pages[0].field)
            coins += c.coin ? 1 : 0;
    }
    // 5,000 draws: 450 coins expected, 20 either way one standard deviation.
    EXPECT_GT(coins, 360);
    EXPECT_LT(coins, 540);
}

TEST_F(LevelConstruction, ANewLevelStartsAnEmptySavedBoard) {
    WritePicture("vol3/11", {"rg", "gr"}, kColors);
    Pavlon& board = OpenScreen();
    // A colour left over from an earlier level, which the new level must set back to 0.
    Player::player->clr = 1;
    Build(board, 3, 11);
    ASSERT_TRUE(Player::player->currentLevel);
    // The saved board has one number per cell and page: 2 pages * 2 * 2 cells = 8, where 0 means
    // untouched.
    EXPECT_EQ(*Player::player->currentLevel, std::vector<int32_t>(8, 0));
    EXPECT_EQ(Player::player->clr, 0);
    EXPECT_FALSE(board.arePlaying);
}

TEST_F(LevelConstruction, ResumingRestoresMarksHidesPaintedPositionsAndKeepsTheCounters) {
    // Bottom row r g, top row g r; two pages of 2 x 2.
    WritePicture("vol3/12", {"gr", "rg"}, kColors);
    Pavlon& board = OpenScreen();
    Player& player = *Player::player;
    // Page 0 (red): (0,0) painted, (1,0) wrong. Page 1 (green): (0,1) marked empty.
    player.currentLevel =
        std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, -2, 0, 0, 0, 0, 3, 0});
    player.mistakes = 1;
    player.leveltime = 42;
    player.clr = 1;
    player.completeColors = std::make_shared<std::vector<int32_t>>();
    Build(board, 3, 12);
    EXPECT_EQ(board.puzzle.pages[0].At(0, 0).state, game::CellState::Painted);
    // The wrong mark stays drawn; the finished row settled the cell empty beneath it.
    ASSERT_NE(board.pageObjects[0].At(1, 0)->wrong, nullptr);
    EXPECT_TRUE(board.pageObjects[0].At(1, 0)->wrong->ActiveSelf());
    EXPECT_EQ(board.puzzle.pages[1].At(0, 1).state, game::CellState::MarkedEmpty);
    EXPECT_EQ(board.puzzle.pages[1].At(0, 0).state,
              game::CellState::Settled); // hidden under the red paint
    EXPECT_EQ(board.puzzle.mistakes, 1);
    EXPECT_FLOAT_EQ(board.time, 42);
    EXPECT_EQ(board.puzzle.activeColor, 1);
    EXPECT_TRUE(board.arePlaying);
    EXPECT_EQ(board.puzzle.completeColors, player.completeColors); // the very same list
}

TEST_F(LevelConstruction, ASavedBoardOfAnotherSizeIsReplaced) {
    WritePicture("vol3/13", {"rg", "gr"}, kColors);
    Pavlon& board = OpenScreen();
    Player::player->currentLevel = std::make_shared<std::vector<int32_t>>(7, 1);
    Build(board, 3, 13);
    EXPECT_EQ(*Player::player->currentLevel, std::vector<int32_t>(8, 0));
    EXPECT_EQ(board.puzzle.pages[0].At(0, 0).state, game::CellState::Unpainted);
    EXPECT_FALSE(board.arePlaying);
}

TEST_F(LevelConstruction, AMissingPictureLeavesTheOldBoard) {
    WritePicture("vol3/14", {"rr", "r."}, kColors);
    Pavlon& board = OpenBoard(3, 14);
    const Cell* before = board.pageObjects[0].At(0, 0);
    Build(board, 3, 15);
    EXPECT_FALSE(board.loading);
    EXPECT_EQ(board.levelName, "vol3/15");
    ASSERT_EQ(board.puzzle.pages.size(), 1u);
    EXPECT_EQ(board.pageObjects[0].At(0, 0), before);
    EXPECT_FALSE(before->gameObject->IsDestroyed());
    EXPECT_EQ(board.puzzle.w, 2);
}

} // namespace
