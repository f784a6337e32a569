#include "MarkingFixture.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class Undo : public MarkingFixture {
protected:
    // Every page's states at every position, and the saved board.
    std::vector<game::CellState> States() const {
        std::vector<game::CellState> states;
        for (const game::BoardPage& page : board->puzzle.pages)
            for (const game::BoardCell& c : page.field)
                states.push_back(c.state);
        return states;
    }
};

// Top row: four red cells and one green at x = 3; the red bottom row gives every column a red
// run, so no line starts out with automatic empty marks. Red is colour 0.
const std::vector<std::string> kRowWithOneGreen = {"rrrgr", "g.g.g", "rrrrr"};

TEST_F(Undo, TakesBackAWholeDragOnEveryPageWithTheCountersBefore) {
    Pavlon& b = Open(kRowWithOneGreen);
    Player& player = *Player::player;
    player.depletedLifes = 1;
    b.UpdateField(true); // the undo refreshes every page: give all of them their empty marks now
    const std::vector<game::CellState> before = States();
    const std::vector<int32_t> savedBefore = *player.currentLevel;
    Drag(0, 2, 4, 2); // four painted, one wrong, one life
    ASSERT_EQ(b.puzzle.mistakes, 1);
    ASSERT_EQ(player.depletedLifes, 2);
    ASSERT_NE(States(), before);
    const int undos = player.undos;

    b.Undo();
    EXPECT_EQ(States(), before);
    EXPECT_EQ(b.puzzle.mistakes, 0);
    EXPECT_EQ(player.depletedLifes, 1);
    EXPECT_EQ(player.undos, undos - 1);
    EXPECT_TRUE(b.puzzle.gameState.empty());
    // A resume after the undo shows what the player sees now.
    EXPECT_EQ(*player.currentLevel, savedBefore);
    EXPECT_EQ(player.mistakes, 0);
    EXPECT_TRUE(player.needSave);
}

TEST_F(Undo, TwoTapsAndOneUndoTakeBackOnlyTheSecond) {
    Pavlon& b = Open(kRowWithOneGreen);
    b.UpdateField(true);
    const game::CellState greenBefore = b.puzzle.pages[1].At(1, 2).state;
    Tap(0, 2);
    Tap(1, 2);
    b.Undo();
    EXPECT_EQ(b.puzzle.pages[0].At(0, 2).state, game::CellState::Painted);
    EXPECT_EQ(b.puzzle.pages[0].At(1, 2).state, game::CellState::Unpainted);
    EXPECT_EQ(b.puzzle.pages[1].At(1, 2).state, greenBefore);
    EXPECT_EQ((*Player::player->currentLevel)[2 * b.puzzle.w + 0], 1); // painted
    EXPECT_EQ((*Player::player->currentLevel)[2 * b.puzzle.w + 1], 0); // never marked
    ASSERT_EQ(b.puzzle.gameState.size(), 1u);
}

TEST_F(Undo, ADragBackAndForthKeepsOneRecordPerPositionHoldingTheStateBefore) {
    Pavlon& b = Open(kRowWithOneGreen);
    Down(0, 2);
    for (int x : {1, 2, 1, 0, 1, 2})
        Move(x, 2);
    Up(2, 2);
    ASSERT_EQ(b.puzzle.gameState.size(), 3u);
    for (const game::GameState& r : b.puzzle.gameState) {
        EXPECT_EQ(r.y, 2);
        EXPECT_EQ(r.state[0], game::CellState::Unpainted) << r.x;
        EXPECT_EQ(r.frame, b.stroke.frame);
        EXPECT_EQ(r.clr, 0);
    }
}

TEST_F(Undo, ASolvedColourLeavesTheCompletedColoursAgain) {
    Pavlon& b = Open({"rg", "gg"}); // green is colour 0, red colour 1
    b.SelectColor(1);
    Tap(0, 1); // red solved: green selected
    ASSERT_EQ(*b.puzzle.completeColors, std::vector<int32_t>{1});
    ASSERT_EQ(b.puzzle.activeColor, 0);
    b.Undo();
    EXPECT_TRUE(b.puzzle.completeColors->empty());
    EXPECT_EQ(b.puzzle.activeColor, 1); // the colour of the stroke
    EXPECT_FALSE(b.puzzle.pages[1].hnums[0][0].crossed);
}

TEST_F(Undo, WithoutCreditsOrHistoryChangesNothing) {
    Pavlon& b = Open(kRowWithOneGreen);
    Player& player = *Player::player;
    player.needSave = false;
    b.Undo(); // no history
    EXPECT_EQ(player.undos, 5);
    EXPECT_FALSE(player.needSave);

    Tap(3, 2); // a mistake
    player.undos = 0;
    player.needSave = false;
    const std::vector<game::CellState> marked = States();
    b.Undo();
    EXPECT_EQ(States(), marked);
    EXPECT_EQ(b.puzzle.mistakes, 1);
    EXPECT_EQ(player.undos, 0);
    EXPECT_EQ(b.puzzle.gameState.size(), 1u);
    EXPECT_FALSE(player.needSave);
}

} // namespace
