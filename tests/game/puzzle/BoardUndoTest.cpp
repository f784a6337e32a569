// Undo records and taking back a stroke, on the model.
#include "game/puzzle/Board.h"
#include "game/puzzle/SavedBoard.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::Mark;
using test::Picture;
using test::PlayBoard;

// Red bottom row gives every column a red run; (1, 1) and (3, 1) are empty; green at (3, 2).
const std::vector<std::string> kRows = {"rrrgr", "r.r.r", "rrrrr"};

void Drag(Board& board, MarkContext& context, GridCell from, GridCell to) {
    board.PointerDown(from, false);
    board.ApplyMove(board.MoveFor(to), context); // decides the direction
    board.ApplyMove(board.MoveFor(to), context);
    board.PointerUp(to, context);
}

TEST(BoardUndo, TakesBackAWholeStrokeOnEveryPageWithTheCountersBefore) {
    Board board = PlayBoard(kRows);
    board.UpdateField(true);
    std::vector<std::int32_t> saved(SavedBoard::Length(5, 3, 2), 0);
    MarkContext context{1, true, &saved};
    std::vector<std::string> red = Picture(board, 0);
    const std::vector<std::string> green = Picture(board, 1);
    // Three painted, one wrong; the finished row settles (3, 1) before the stroke reaches it.
    Drag(board, context, {0, 1}, {4, 1});
    ASSERT_EQ(board.mistakes, 1);
    ASSERT_EQ(board.gameState.size(), 5u);

    const std::optional<GameState> oldest = board.Undo(&saved);
    ASSERT_TRUE(oldest);
    EXPECT_EQ(oldest->x, 4); // the first cell the stroke marked
    EXPECT_EQ(oldest->deplete, 1);
    EXPECT_EQ(board.mistakes, 0);
    // Every position is back as it was when the stroke reached it: (3, 1) had been settled by
    // the row the stroke finished before it.
    red[1][3] = '=';
    EXPECT_EQ(Picture(board, 0), red);
    EXPECT_EQ(Picture(board, 1), green);
    EXPECT_TRUE(board.gameState.empty());
    // The saved board shows what the board shows now.
    EXPECT_EQ(saved, std::vector<std::int32_t>(saved.size(), 0));
    EXPECT_FALSE(board.Undo(&saved).has_value()); // nothing left
}

TEST(BoardUndo, OneRecordPerPositionAndStrokeHoldingTheStateBefore) {
    Board board = PlayBoard(kRows);
    MarkContext context;
    board.PointerDown({0, 0}, false);
    for (int x : {1, 2, 1, 0, 1, 2})
        board.ApplyMove(board.MoveFor({x, 0}), context);
    board.PointerUp({2, 0}, context);
    ASSERT_EQ(board.gameState.size(), 3u);
    for (const GameState& r : board.gameState) {
        EXPECT_EQ(r.state, (std::vector<CellState>{CellState::Unpainted, CellState::Empty}));
        EXPECT_EQ(r.frame, board.frame);
    }
}

TEST(BoardUndo, TwoTapsAndOneUndoTakeBackOnlyTheSecond) {
    Board board = PlayBoard(kRows);
    Mark(board, 0, 0, 2);
    Mark(board, 0, 1, 2);
    board.Undo(nullptr);
    EXPECT_EQ(Picture(board, 0)[0], "#oo-o");
    EXPECT_EQ(board.gameState.size(), 1u);
}

TEST(BoardUndo, UndoingTheStrokeThatSolvedAColourReselectsItsColour) {
    Board board = PlayBoard({"rg", "gg"}); // green 0, red 1
    Mark(board, 1, 0, 1);
    ASSERT_EQ(board.activeColor, 0);
    board.Undo(nullptr);
    EXPECT_TRUE(board.completeColors->empty());
    EXPECT_EQ(board.activeColor, 1);
    EXPECT_FALSE(board.pages[1].hnums[0][0].crossed);
}

} // namespace
} // namespace game
