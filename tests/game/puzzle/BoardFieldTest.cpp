// Clue crossings, automatic empty marks, the difficulty and the solved colours on the model.
#include "game/puzzle/Board.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::Mark;
using test::Picture;
using test::PlayBoard;

TEST(BoardField, ALineIsCrossedRunByRunAndSettledWhenAllItsRunsArePainted) {
    Board board = PlayBoard({"r.rr", "rrrr"});
    Mark(board, 0, 2, 1);
    Mark(board, 0, 3, 1);
    const ClueLine& top = board.pages[0].RowClues(1);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_TRUE(top[0].crossed); // the run nearest the grid: (2..3)
    EXPECT_FALSE(top[1].crossed);
    EXPECT_EQ(Picture(board, 0)[0], "o-##");
    Mark(board, 0, 0, 1);
    EXPECT_EQ(Picture(board, 0)[0], "#=##"); // the finished row settles its empty cell
    EXPECT_TRUE(board.pages[0].At(1, 1).emptyMarkShown);
}

TEST(BoardField, AColumnFinishedByAMarkSettlesItsEmptyCellsAtOnce) {
    // Column 1 holds one red cell, at the bottom, in a row that stays unfinished: only the
    // column's own crossing can settle its empty cells.
    Board board = PlayBoard({"r..", "r.r", "rrr"});
    Mark(board, 0, 1, 0);
    EXPECT_TRUE(board.pages[0].ColumnClues(1)[0].crossed);
    EXPECT_EQ(Picture(board, 0), (std::vector<std::string>{"o=-", "o=o", "o#o"}));
}

TEST(BoardField, HardDifficultyHidesAutomaticMarksAndCrossesOnlyFinishedLinesOfSeveralRuns) {
    Board board = PlayBoard({"r.rr", "rrrr"});
    board.hard = 1;
    Mark(board, 0, 2, 1);
    Mark(board, 0, 3, 1);
    const ClueLine& top = board.pages[0].RowClues(1);
    EXPECT_FALSE(top[0].crossed);
    EXPECT_FALSE(board.pages[0].ColumnClues(3)[0].crossed); // column 3 still open below
    Mark(board, 0, 3, 0);
    EXPECT_TRUE(board.pages[0].ColumnClues(3)[0].crossed); // a single run is crossed as usual
    Mark(board, 0, 0, 1);
    EXPECT_TRUE(top[0].crossed && top[1].crossed);
    const BoardCell& settled = board.pages[0].At(1, 1);
    EXPECT_EQ(settled.state, CellState::Settled); // marking it is still no mistake
    EXPECT_FALSE(settled.emptyMarkShown);
}

TEST(BoardField, APlayersOwnEmptyMarkStaysShownInHardDifficulty) {
    Board board = PlayBoard({"r.", "rr"});
    board.hard = 1;
    Mark(board, 0, 1, 1, MarkMode::MarkEmpty);
    EXPECT_EQ(board.pages[0].At(1, 1).state, CellState::MarkedEmpty);
    EXPECT_TRUE(board.pages[0].At(1, 1).emptyMarkShown);
}

// Four colours in one row, one cell each: a, b, c, d are colours 0 to 3.
const std::vector<std::string> kFourColours = {"abcd"};

TEST(BoardField, SolvingAColourSelectsTheNextUnsolvedOneWrappingAround) {
    Board board = PlayBoard(kFourColours);
    Mark(board, 3, 3, 0);
    EXPECT_EQ(*board.completeColors, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(board.activeColor, 0); // after the last id comes 0
    Mark(board, 2, 2, 0);            // 3 is solved too: 0 is next
    EXPECT_EQ(board.activeColor, 0);
    Mark(board, 0, 0, 0);
    EXPECT_EQ(board.activeColor, 1);
    Mark(board, 1, 1, 0); // the last one selects nothing
    EXPECT_EQ(board.activeColor, 1);
    EXPECT_EQ(board.completeColors->size(), 4u);
}

TEST(BoardField, SelectingASolvedColourKeepsIt) {
    Board board = PlayBoard(kFourColours);
    Mark(board, 1, 1, 0);
    ASSERT_EQ(board.activeColor, 2);
    const int selections = board.selections;
    board.SelectColor(1);
    EXPECT_EQ(board.activeColor, 1);
    EXPECT_EQ(board.selections, selections + 1);
}

TEST(BoardField, AnUnpaintedRunTakesTheColourOutOfTheSolvedOnes) {
    Board board = PlayBoard({"ab"});
    Mark(board, 0, 0, 0);
    ASSERT_EQ(*board.completeColors, (std::vector<std::int32_t>{0}));
    board.pages[0].At(0, 0).state = CellState::Unpainted;
    board.UpdateField(true);
    EXPECT_TRUE(board.completeColors->empty());
}

} // namespace
} // namespace game
