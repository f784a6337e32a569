// The marking rules on the board model alone: no window, no objects.
#include "game/puzzle/Board.h"
#include "tests/game/puzzle/BoardPlay.h"

#include <functional>
#include <gtest/gtest.h>

namespace game {
namespace {

using test::Mark;
using test::PlayBoard;
using Sound = MarkResult::Sound;

// Top row first. (1, 1) is empty and lies in a row and a column with red runs still to paint;
// blue lies on (1..2, 0), where the bottom row's only red run is (0, 0).
const std::vector<std::string> kTwoColours = {"rrr", "r.r", "rbb"};
constexpr int kRed = 0, kBlue = 1;

// One row of the table: the marks made beforehand, the mark under test on the red page, and what
// it must leave behind. Coordinates count from the bottom left cell.
struct MarkCase {
    const char* name;
    std::function<void(Board&)> prepare; // earlier marks
    int x, y;
    MarkMode mode;
    CellState stateAfter;
    int mistakesAdded;
    Sound sound;
};

class SelectCellRules : public ::testing::TestWithParam<MarkCase> {};

TEST_P(SelectCellRules, ActsAsTheCellStateAndModeDemand) {
    const MarkCase& c = GetParam();
    Board board = PlayBoard(kTwoColours);
    c.prepare(board);
    if (board.activeColor != kRed) board.SelectColor(kRed);
    const int mistakesBefore = board.mistakes;
    const MarkResult result = board.SelectCell(kRed, c.x, c.y, true, {.mode = c.mode, .stroke = 1});
    EXPECT_TRUE(result.taken);
    EXPECT_EQ(board.pages[kRed].At(c.x, c.y).state, c.stateAfter);
    EXPECT_EQ(board.mistakes - mistakesBefore, c.mistakesAdded);
    EXPECT_EQ(result.mistakes, board.mistakes);
    EXPECT_EQ(result.sound, c.sound);
    // Every accepted mark reports its entry of the saved board, changed or not.
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.saved->k, kRed);
    EXPECT_EQ(result.saved->x, c.x);
    EXPECT_EQ(result.saved->y, c.y);
    EXPECT_EQ(result.saved->value, static_cast<std::int32_t>(c.stateAfter));
}

const auto nothingBefore = [](Board&) {};
// Painting blue at (1, 0) settles that position on the red page, which is the state those cases
// start from.
const auto blueOnBottomCell = [](Board& b) { Mark(b, kBlue, 1, 0); };
// The bottom row's only red run is (0, 0), so this one mark finishes the row and settles (1, 0)
// and (2, 0) on the red page.
const auto redBottomRowDone = [](Board& b) { Mark(b, kRed, 0, 0); }; // row 0 gets empty marks
constexpr MarkMode kPaint = MarkMode::Paint, kEmpty = MarkMode::MarkEmpty;

// The lambda at the end names each test after its case. GoogleTest needs these names to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectCellRules,
    ::testing::Values(MarkCase{"PaintOwnColour", nothingBefore, 0, 1, kPaint, CellState::Painted, 0,
                               Sound::Good},
                      MarkCase{"MarkEmptyOnOwnColourPaintsWithMistake", nothingBefore, 0, 1, kEmpty,
                               CellState::Painted, 1, Sound::Bad},
                      MarkCase{"PaintEmptyCellIsWrong", nothingBefore, 1, 1, kPaint,
                               CellState::Wrong, 1, Sound::Bad},
                      MarkCase{"MarkEmptyOnEmptyCell", nothingBefore, 1, 1, kEmpty,
                               CellState::MarkedEmpty, 0, Sound::Good},
                      MarkCase{"PaintOverOtherColourChangesNothing", blueOnBottomCell, 1, 0, kPaint,
                               CellState::Settled, 0, Sound::None},
                      MarkCase{"MarkEmptyOverOtherColourChangesNothing", blueOnBottomCell, 1, 0,
                               kEmpty, CellState::Settled, 0, Sound::None},
                      MarkCase{"PaintOnAutomaticEmptyMarksEmpty", redBottomRowDone, 2, 0, kPaint,
                               CellState::MarkedEmpty, 0, Sound::Good},
                      MarkCase{"PaintedCellStaysPainted", [](Board& b) { Mark(b, kRed, 0, 1); }, 0,
                               1, kEmpty, CellState::Painted, 0, Sound::None},
                      MarkCase{"WrongCellStaysWrong", [](Board& b) { Mark(b, kRed, 1, 1); }, 1, 1,
                               kEmpty, CellState::Wrong, 0, Sound::None},
                      MarkCase{"EmptyMarkStays", [](Board& b) { Mark(b, kRed, 1, 1, kEmpty); }, 1,
                               1, kPaint, CellState::MarkedEmpty, 0, Sound::None}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(BoardMarking, RefusesOutsideTheGridOtherColoursAndLockedCells) {
    Board board = PlayBoard(kTwoColours);
    struct Refusal {
        int clr, x, y;
    };
    for (const Refusal r : {Refusal{kRed, -1, 0}, Refusal{kRed, 0, -1}, Refusal{kRed, 3, 0},
                            Refusal{kRed, 0, 3}, Refusal{kBlue, 1, 0}}) {
        const MarkResult refused = board.SelectCell(r.clr, r.x, r.y, true, {});
        EXPECT_FALSE(refused.taken) << r.x << "," << r.y;
        EXPECT_FALSE(refused.saved) << r.x << "," << r.y;
    }
    EXPECT_TRUE(board.gameState.empty());

    board.lockedCells = std::vector<std::int32_t>{1 + 1 * board.w};
    EXPECT_FALSE(Mark(board, kRed, 0, 1).taken);
    EXPECT_EQ(board.pages[kRed].At(0, 1).state, CellState::Unpainted);
    EXPECT_TRUE(Mark(board, kRed, 1, 1).taken);
    EXPECT_TRUE(board.lockedCells->empty());
}

TEST(BoardMarking, NoPageNoMark) {
    Board board = PlayBoard(kTwoColours);
    board.SelectColor(-1);
    EXPECT_FALSE(board.SelectCell(-1, 0, 0, true, {}).taken);
}

// The bottom row is read first, so b, g and r are colours 0, 1 and 2, and (1, 0) is green.
// GetColorAt gives the colour painted at a position, or -1 while it is unpainted.
TEST(BoardMarking, PaintingSettlesThePositionOnEveryOtherPage) {
    Board board = PlayBoard({"rgb", "bgr"});
    const MarkResult result = Mark(board, 1, 1, 0);
    EXPECT_TRUE(result.painted);
    EXPECT_EQ(board.pages[0].At(1, 0).state, CellState::Settled);
    EXPECT_EQ(board.pages[2].At(1, 0).state, CellState::Settled);
    EXPECT_FALSE(board.pages[0].At(1, 0).paintShown);
    EXPECT_EQ(board.GetColorAt(1, 0), 1);
    EXPECT_EQ(board.GetColorAt(0, 0), -1);
}

TEST(BoardMarking, ACoinIsFoundByPaintingOnlyWhenCoinsAreCollected) {
    Board board = PlayBoard({"rrr"});
    for (int x = 0; x < 3; ++x)
        board.pages[0].At(x, 0).coin = true;
    const MarkContext tutorial{.stroke = 1, .collectCoins = false};
    EXPECT_FALSE(board.SelectCell(kRed, 0, 0, true, tutorial).coinFound);
    EXPECT_TRUE(board.pages[0].At(0, 0).coin); // stays under a painted cell for good
    EXPECT_TRUE(Mark(board, kRed, 1, 0).coinFound);
    EXPECT_FALSE(board.pages[0].At(1, 0).coin);
    EXPECT_FALSE(Mark(board, kRed, 0, 0).coinFound); // painted cells are not painted again
}

// The state and the drawn marks are kept apart: finishing the row replaces Wrong by Settled, while
// wrongShown still remembers the mistake for drawing.
TEST(BoardMarking, AWrongMarkStaysDrawnUnderTheEmptyMarkOfAFinishedLine) {
    Board board = PlayBoard({"rrr", "r.r"}); // column 1 has red above: (1, 0) is open
    Mark(board, kRed, 1, 0);                 // wrong
    Mark(board, kRed, 0, 0);
    Mark(board, kRed, 2, 0); // the bottom row is done: its cells are settled empty
    const BoardCell& wrong = board.pages[0].At(1, 0);
    EXPECT_EQ(wrong.state, CellState::Settled);
    EXPECT_TRUE(wrong.wrongShown);
    EXPECT_TRUE(wrong.emptyMarkShown);
}

} // namespace
} // namespace game
