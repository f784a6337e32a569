// A level's board from its picture: pages, clues and a restored saved board.
#include "game/puzzle/Board.h"
#include "game/puzzle/Clues.h"
#include "tests/game/puzzle/AsciiGrid.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::AsciiGrid;
using test::Picture;

struct Placed {
    int num, start, end;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Placement(const ClueLine& line) {
    std::vector<Placed> out;
    for (const Clue& c : line)
        out.push_back({c.num, c.start, c.end});
    return out;
}

TEST(BoardBuild, ClueListsFromTheEdgeCasesOfRunsAndLines) {
    struct Case {
        std::vector<std::string> picture;
        bool row;  // a row clue list (of row y) or a column one (of column x)
        int index; // y or x
        std::vector<Placed> expected;
    };
    for (const Case& c : std::vector<Case>{
             {{"r"}, true, 0, {{1, 0, 0}}},
             {{"r"}, false, 0, {{1, 0, 0}}},
             {{"r.rr"}, true, 0, {{2, 2, 3}, {1, 0, 0}}},   // the rightmost run first
             {{"r", "r", ".", "."}, false, 0, {{2, 2, 3}}}, // its top two cells
             {{"r..r", "....", "r...", "r..r"}, false, 0, {{2, 0, 1}, {1, 3, 3}}},
             {{"r...", "...."}, true, 0, {}},
         }) {
        const Board board = Board::FromGrid(AsciiGrid(c.picture));
        const BoardPage& page = board.pages[0];
        EXPECT_EQ(Placement(c.row ? page.RowClues(c.index) : page.ColumnClues(c.index)), c.expected)
            << c.picture[0];
    }
}

TEST(BoardBuild, TheBoardsCluesAreTheSolversClues) {
    const ColorGrid grid = AsciiGrid({"rgg.r", "r.gbb", "rrg.b", ".bbbr"});
    const Board board = Board::FromGrid(grid);
    const Clues clues = Clues::FromGrid(grid);
    ASSERT_EQ(static_cast<int>(board.pages.size()), clues.ColorCount());
    for (const BoardPage& page : board.pages) {
        for (int y = 0; y < board.h; ++y) {
            LineRuns fromBoard;
            for (const Clue& c : page.RowClues(y))
                fromBoard.insert(fromBoard.begin(), c.num); // the board lists right to left
            EXPECT_EQ(fromBoard, clues.Row(page.clr, y)) << page.clr << " row " << y;
        }
        for (int x = 0; x < board.w; ++x) {
            LineRuns fromBoard;
            for (const Clue& c : page.ColumnClues(x))
                fromBoard.push_back(c.num);
            EXPECT_EQ(fromBoard, clues.Column(page.clr, x)) << page.clr << " column " << x;
        }
    }
    EXPECT_EQ(board.maxHNums, 2);
    EXPECT_EQ(board.maxVNums, 2);
}

TEST(BoardBuild, OnlyTheCellsOfAPagesColourAreToPaint) {
    const Board board = Board::FromGrid(AsciiGrid({"rb", "br"})); // b is colour 0
    EXPECT_EQ(Picture(board, 0), (std::vector<std::string>{"-o", "o-"}));
    EXPECT_EQ(Picture(board, 1), (std::vector<std::string>{"o-", "-o"}));
    EXPECT_EQ(board.activeColor, -1);
}

TEST(BoardBuild, RestoringMarksSettlesPaintedPositionsOnTheOtherPages) {
    // Bottom row r g, top row g r: red is colour 0.
    Board board = Board::FromGrid(AsciiGrid({"gr", "rg"}));
    // Red: (0,0) painted, (1,0) wrong. Green: (0,1) marked empty; -1 and 2 are ignored.
    board.RestoreMarks({1, -2, -1, 2, 0, 0, 3, 0});
    EXPECT_EQ(Picture(board, 0), (std::vector<std::string>{"-o", "#x"}));
    EXPECT_EQ(Picture(board, 1), (std::vector<std::string>{"/-", "=o"}));
    EXPECT_FALSE(board.pages[1].At(0, 0).paintShown);
}

} // namespace
} // namespace game
