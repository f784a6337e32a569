// Strokes on the board model: which cells a press, its movements and its release mark.
#include "game/puzzle/Stroke.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::Picture;
using test::PlayBoard;

class BoardStroke : public ::testing::Test {
protected:
    void Down(int x, int y, bool secondary = false) {
        stroke.PointerDown(board, {x, y}, secondary);
    }
    StrokeMove Move(int x, int y) {
        const StrokeMove move = stroke.MoveFor(board, {x, y});
        stroke.ApplyMove(board, move, {});
        return move;
    }
    void Up(int x, int y) { stroke.PointerUp(board, {x, y}, {}); }

    Board board;
    Stroke stroke;
};

// A tap is marked at its release. Once a movement has marked the cell, the release adds nothing,
// so both presses end with one record.
TEST_F(BoardStroke, ATapMarksItsCellOnceAndAMovedPressOnlyOnItsMovements) {
    board = PlayBoard({"rrr", "r.r"});
    Down(1, 0);
    Up(1, 0);
    EXPECT_EQ(board.pages[0].At(1, 0).state, CellState::Wrong);
    EXPECT_EQ(board.gameState.size(), 1u);

    board = PlayBoard({"rrr", "r.r"});
    Down(1, 0);
    Move(1, 0); // within the start cell: marks it, the stroke is no tap any more
    Up(1, 0);
    EXPECT_EQ(board.gameState.size(), 1u);
    EXPECT_EQ(board.mistakes, 1);
}

TEST_F(BoardStroke, AnExactlyDiagonalStartStaysUndecided) {
    board = PlayBoard({"....r", "....r", "....r", "....r", "rrrrr"});
    Down(0, 0);
    for (int i = 1; i <= 3; ++i) {
        const StrokeMove move = Move(i, i);
        EXPECT_EQ(move.counted, 0);
        EXPECT_EQ(stroke.dir, 0);
    }
    Up(3, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(board.pages[0].At(i, i).state, CellState::Wrong) << i;
    EXPECT_EQ(board.pages[0].At(0, 0).state, CellState::Unpainted); // never marked by movements
}

TEST_F(BoardStroke, AFirstMoveOffTheLineLocksTheRowButMarksTheCellUnderThePointer) {
    board = PlayBoard({"rrrrrr", "rrrrrr", "r.....", "rrrrrr"});
    Down(0, 0);
    EXPECT_EQ(Move(2, 1).counted, 0);
    EXPECT_EQ(stroke.dir, 1);
    EXPECT_EQ(board.pages[0].At(2, 1).state, CellState::Wrong);
    const StrokeMove move = Move(4, 1);
    EXPECT_EQ(move.counted, 5);
    Move(5, 3);
    Up(5, 3);
    EXPECT_EQ(Picture(board, 0),
              (std::vector<std::string>{"oooooo", "oooooo", "o-x---", "######"}));
}

TEST_F(BoardStroke, ALockedMoveMarksFromTheStartAndTheEndCellOnceMore) {
    board = PlayBoard({"rrrrr"});
    Down(3, 0);
    Move(2, 0);
    const StrokeMove move = stroke.MoveFor(board, {0, 0});
    std::vector<int> xs;
    for (const GridCell& c : move.cells)
        xs.push_back(c.x);
    EXPECT_EQ(xs, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(move.counted, 4);
}

// The first movement only fixes the direction and marks the cell under the pointer. In the first
// case that is (3, 0), and the release then fills in (0, 0) to (2, 0).
TEST_F(BoardStroke, AQuickDragWhoseFirstMoveReachedItsEndPaintsTheWholeLineAtRelease) {
    struct Case {
        const char* what;
        GridCell from, to;
        std::vector<std::string> picture;
    };
    const std::vector<Case> cases = {
        {"row, rightwards", {0, 0}, {3, 0}, {"oooo", "oooo", "oooo", "####"}},
        {"row, leftwards", {3, 1}, {1, 1}, {"oooo", "oooo", "o###", "oooo"}},
        {"column, upwards", {2, 0}, {2, 3}, {"oo#o", "oo#o", "oo#o", "oo#o"}},
        {"column, downwards", {0, 3}, {0, 2}, {"#ooo", "#ooo", "oooo", "oooo"}},
    };
    for (const Case& c : cases) {
        // A picture all in red leaves no empty cell to mark wrongly, and no case paints enough to
        // solve the colour and end its stroke early.
        board = PlayBoard({"rrrr", "rrrr", "rrrr", "rrrr"});
        Down(c.from.x, c.from.y);
        Move(c.to.x, c.to.y); // the only movement lies over the end cell already
        Up(c.to.x, c.to.y);
        EXPECT_EQ(Picture(board, 0), c.picture) << c.what;
        EXPECT_EQ(board.mistakes, 0) << c.what;
    }
}

TEST_F(BoardStroke, TheReleaseMarksNothingForATapAnUndecidedStrokeOrAReleaseOutside) {
    board = PlayBoard({"rrrr", "rrrr", "rrrr", "rrrr"});
    Down(0, 0);
    Move(2, 2); // diagonal: undecided
    Up(2, 2);
    EXPECT_EQ(Picture(board, 0), (std::vector<std::string>{"oooo", "oo#o", "oooo", "oooo"}));

    // The second stroke runs on the same board. Its movement locks the top row and marks (2, 3); a
    // release inside the grid would also have painted (0, 3) and (1, 3).
    Down(0, 3);
    Move(2, 3);
    Up(-1, -1); // released off the grid
    EXPECT_EQ(Picture(board, 0), (std::vector<std::string>{"oo#o", "oo#o", "oooo", "oooo"}));
}

TEST_F(BoardStroke, AReleaseAfterTheStrokeEndedWithItsColourMarksNothingMore) {
    // Red is only (0, 0): painting it solves red and selects green, which ends the stroke.
    board = PlayBoard({"gggg", "rggg"});
    Down(0, 0);
    Move(0, 0);
    Move(2, 0);
    EXPECT_FALSE(stroke.Down(board));
    Up(2, 0);
    EXPECT_EQ(Picture(board, 1), (std::vector<std::string>{"oooo", "=ooo"}));
}

TEST_F(BoardStroke, AColourChosenWhileThePointerIsDownEndsTheStroke) {
    board = PlayBoard({"rrrr", "gggg"}); // green 0 below, red 1 above
    Down(0, 0);
    Move(1, 0); // decides the way and marks the cell under the pointer
    board.SelectColor(1);
    EXPECT_FALSE(stroke.Down(board));
    EXPECT_TRUE(Move(3, 0).cells.empty());
    Up(3, 0);
    EXPECT_EQ(Picture(board, 0)[1], "o#oo") << "green has the one cell marked before";
    EXPECT_EQ(Picture(board, 1)[0], "oooo") << "red's cells stay unmarked";
}

TEST_F(BoardStroke, APaintDragOverColourEmptyColourMakesOneStrokeWithOneMistake) {
    board = PlayBoard({"rrr", "r.r"});
    Down(0, 0);
    Move(1, 0);
    Move(2, 0);
    Move(1, 0); // back over the same cells: no further mistake
    Move(0, 0);
    Up(0, 0);
    EXPECT_EQ(board.mistakes, 1);
    EXPECT_TRUE(stroke.MadeMistake(board));
    EXPECT_EQ(board.gameState.size(), 3u);
    Down(0, 1);
    Up(0, 1);
    EXPECT_FALSE(stroke.MadeMistake(board));
}

TEST_F(BoardStroke, TheSecondaryButtonMarksEmptyForOneStroke) {
    board = PlayBoard({"rrr", "r.r"});
    Down(1, 0, true);
    Up(1, 0);
    EXPECT_EQ(board.pages[0].At(1, 0).state, CellState::MarkedEmpty);
    Down(1, 1);
    Up(1, 1);
    EXPECT_EQ(stroke.currentMode, MarkMode::Paint);
}

TEST_F(BoardStroke, AStrokeThatBeganOutsideTheGridMarksNothing) {
    board = PlayBoard({"rrr"});
    Down(-1, 0);
    EXPECT_TRUE(stroke.MoveFor(board, {1, 0}).cells.empty());
    EXPECT_TRUE(stroke.MoveFor(board, {-1, -1}).cells.empty());
    Up(1, 0);
    EXPECT_TRUE(board.gameState.empty());
}

TEST_F(BoardStroke, AColourSolvedInsideALineEndsTheStroke) {
    // Red is only (0, 0); the rest is green. From (3, 0) to (0, 0) solves red first; the
    // green cells after it must not be marked by the same stroke.
    board = PlayBoard({"gggg", "rggg"});
    Down(3, 0);
    Move(2, 0);
    Move(0, 0);
    EXPECT_FALSE(stroke.Down(board));
    Up(0, 0);
    EXPECT_EQ(board.activeColor, 1);
    EXPECT_EQ(Picture(board, 1), (std::vector<std::string>{"oooo", "=ooo"}));
}

} // namespace
} // namespace game
