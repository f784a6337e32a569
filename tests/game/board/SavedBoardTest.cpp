#include "MarkingFixture.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class SavedBoard : public MarkingFixture {};

TEST_F(SavedBoard, EachMarkIsWrittenAtItsPageRowAndColumnWithTheCounters) {
    // Three colours on a 3 x 2 grid, index k * h * w + y * w + x; red is colour 2.
    Pavlon& b = Open({"rgb", "bgr"});
    Player& player = *Player::player;
    ASSERT_EQ(player.currentLevel->size(), 18u);
    b.time = 7.9f;
    b.SelectColor(2);
    Tap(0, 0);    // wrong
    Tap(0, 1);    // painted
    Tap(1, 0, 1); // an empty mark where no red is
    Tap(0, 1);    // unchanged: written again as it stands
    std::vector<int32_t> expected(18, 0);
    expected[2 * 6 + 0 * 3 + 0] = -2; // wrong
    expected[2 * 6 + 1 * 3 + 0] = 1;  // painted
    expected[2 * 6 + 0 * 3 + 1] = 3;  // marked empty
    EXPECT_EQ(*player.currentLevel, expected);
    EXPECT_EQ(player.mistakes, 1);
    EXPECT_EQ(player.leveltime, 7);
    EXPECT_EQ(b.puzzle.GetColorAt(0, 1), 2);
    EXPECT_EQ(b.puzzle.GetColorAt(0, 0), -1);
    EXPECT_EQ(player.vol, 3);
    EXPECT_EQ(player.lvl, 1);
    EXPECT_EQ(player.completeColors, b.puzzle.completeColors); // the same list, not a copy
    EXPECT_TRUE(player.needSave);
}

TEST_F(SavedBoard, AResumeAfterAnUndoBringsBackNoMarkThatWasTakenBack) {
    Pavlon& b = Open({"rrrr", "r..r"});
    Tap(0, 1);
    Drag(1, 0, 2, 0); // two mistakes, taken back
    b.Undo();
    const std::vector<int32_t> saved = *Player::player->currentLevel;

    Build(b, 3, 1); // the same level again, resumed from the saved board
    EXPECT_EQ(b.puzzle.mistakes, 0);
    EXPECT_EQ(b.puzzle.pages[0].At(0, 1).state, game::CellState::Painted);
    EXPECT_EQ(b.puzzle.pages[0].At(1, 0).state, game::CellState::Empty);
    EXPECT_EQ(b.puzzle.pages[0].At(2, 0).state, game::CellState::Empty);
    EXPECT_EQ(*Player::player->currentLevel, saved);
}

} // namespace
