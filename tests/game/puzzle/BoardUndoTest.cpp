// Undo records and taking back a stroke, on the model.
#include "game/puzzle/Board.h"
#include "game/puzzle/SavedBoard.h"
#include "game/puzzle/Stroke.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::Mark;
using test::Picture;
using test::PlayBoard;

// Red bottom row gives every column a red run; (1, 1) and (3, 1) are empty; green at (3, 2).
const std::vector<std::string> kRows = {"rrrgr", "r.r.r", "rrrrr"};

// A saved board of the 5 x 3 level that keeps what the marks and take-backs report.
struct Saved {
    std::vector<std::int32_t> cells = std::vector<std::int32_t>(SavedBoard::Length(5, 3, 2), 0);
    void Keep(const std::vector<SavedCell>& changed) {
        for (const SavedCell& c : changed)
            SavedBoard::Keep(cells, c, 5, 3);
    }
    void Keep(const std::vector<MarkResult>& marks) {
        for (const MarkResult& m : marks)
            if (m.saved) Keep({*m.saved});
    }
};

void Drag(Board& board, Stroke& stroke, Saved& saved, GridCell from, GridCell to) {
    const MarkContext player{.depletedLifes = 1};
    stroke.PointerDown(board, from, false);
    saved.Keep(stroke.ApplyMove(board, stroke.MoveFor(board, to), player)); // decides the way
    saved.Keep(stroke.ApplyMove(board, stroke.MoveFor(board, to), player));
    saved.Keep(stroke.PointerUp(board, to, player));
}

TEST(BoardUndo, TakesBackAWholeStrokeOnEveryPageWithTheCountersBefore) {
    Board board = PlayBoard(kRows);
    board.UpdateField(true);
    Stroke stroke;
    Saved saved;
    std::vector<std::string> red = Picture(board, 0);
    const std::vector<std::string> green = Picture(board, 1);
    // Three painted, one wrong; the finished row settles (3, 1) before the stroke reaches it.
    Drag(board, stroke, saved, {0, 1}, {4, 1});
    ASSERT_EQ(board.mistakes, 1);
    ASSERT_EQ(board.gameState.size(), 5u);
    ASSERT_NE(saved.cells, std::vector<std::int32_t>(saved.cells.size(), 0));

    const TakeBack taken = board.Undo();
    saved.Keep(taken.saved);
    const std::optional<GameState>& oldest = taken.oldest;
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
    EXPECT_EQ(saved.cells, std::vector<std::int32_t>(saved.cells.size(), 0));
    const TakeBack nothing = board.Undo(); // nothing left
    EXPECT_FALSE(nothing.oldest);
    EXPECT_TRUE(nothing.saved.empty());
}

TEST(BoardUndo, OneRecordPerPositionAndStrokeHoldingTheStateBefore) {
    Board board = PlayBoard(kRows);
    Stroke stroke;
    stroke.PointerDown(board, {0, 0}, false);
    for (int x : {1, 2, 1, 0, 1, 2})
        stroke.ApplyMove(board, stroke.MoveFor(board, {x, 0}), {});
    stroke.PointerUp(board, {2, 0}, {});
    ASSERT_EQ(board.gameState.size(), 3u);
    for (const GameState& r : board.gameState) {
        EXPECT_EQ(r.state, (std::vector<CellState>{CellState::Unpainted, CellState::Empty}));
        EXPECT_EQ(r.frame, stroke.frame);
    }
}

TEST(BoardUndo, TwoTapsAndOneUndoTakeBackOnlyTheSecond) {
    Board board = PlayBoard(kRows);
    Mark(board, 0, 0, 2);
    Mark(board, 0, 1, 2);
    board.Undo();
    EXPECT_EQ(Picture(board, 0)[0], "#oo-o");
    EXPECT_EQ(board.gameState.size(), 1u);
}

TEST(BoardUndo, UndoingTheStrokeThatSolvedAColourReselectsItsColour) {
    Board board = PlayBoard({"rg", "gg"}); // green 0, red 1
    Mark(board, 1, 0, 1);
    ASSERT_EQ(board.activeColor, 0);
    board.Undo();
    EXPECT_TRUE(board.completeColors->empty());
    EXPECT_EQ(board.activeColor, 1);
    EXPECT_FALSE(board.pages[1].hnums[0][0].crossed);
}

} // namespace
} // namespace game
