/*
 * Derives clues from small pictures, or writes them by hand, and checks what the solver reports
 * about them. The parameterised test takes each picture through AsciiGrid, Clues and PuzzleSolver,
 * then compares the outcome, whether line logic was enough, and the solutions. Separate tests
 * cover clues that contradict each other and a search that runs out of budget. The difficulty test
 * fills in its SolveResult by hand, so it depends on no solver run.
 */
#include "game/puzzle/PuzzleSolver.h"

#include "game/puzzle/Difficulty.h"
#include "tests/game/puzzle/AsciiGrid.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Outcome = SolveResult::Outcome;

// The picture is only the source of the clues; the solver never sees it. byLineLogic is true where
// the solver is expected to finish without searching, which the cases with several solutions
// cannot do.
struct PuzzleCase {
    const char* name;
    std::vector<std::string> picture;
    Outcome outcome;
    bool byLineLogic;
};

class PuzzleSolverTest : public testing::TestWithParam<PuzzleCase> {};

TEST_P(PuzzleSolverTest, FindsTheOutcomeOfThePicturesClues) {
    const PuzzleCase& c = GetParam();
    const ColorGrid grid = test::AsciiGrid(c.picture);
    const Clues clues = Clues::FromGrid(grid);
    PuzzleSolver solver(clues);
    const SolveResult result = solver.Solve();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.byLineLogic, c.byLineLogic);
    // The picture itself always solves its own clues, so it is among the solutions found.
    ASSERT_FALSE(result.solutions.empty());
    for (const std::vector<int>& solution : result.solutions)
        EXPECT_TRUE(clues.AreMetBy(solution));
    // With one solution the solver must return the very picture the clues came from. With several,
    // two different grids are expected as proof, and either may be the picture.
    if (c.outcome == Outcome::Unique) {
        EXPECT_EQ(result.solutions[0], grid.Cells());
    } else if (c.outcome == Outcome::Multiple) {
        ASSERT_EQ(result.solutions.size(), 2u);
        EXPECT_NE(result.solutions[0], result.solutions[1]);
    }
}

// In mono_diagonal_two_ways each row and column holds one run of 1, so both diagonals fit and no
// single line settles a cell. In two_colour_swap each line holds one a and one b, so exchanging
// the colours throughout meets the same clues.
INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleSolverTest,
    testing::Values(
        PuzzleCase{"single_cell", {"a"}, Outcome::Unique, true},
        PuzzleCase{"empty_picture", {"...", "..."}, Outcome::Unique, true},
        PuzzleCase{
            "mono_house", {"..a..", ".aaa.", "aaaaa", "a...a", "aa.aa"}, Outcome::Unique, true},
        // Alone, each colour's clues are the ambiguous diagonal; together they are not.
        PuzzleCase{"colours_settle_each_other", {"ab", "b."}, Outcome::Unique, true},
        PuzzleCase{"three_colours_flag", {"rrrr", "wwww", "bbbb", "rwbr"}, Outcome::Unique, true},
        PuzzleCase{
            "needs_search", {".....", "a.a..", ".a.a.", "..a..", ".a.a."}, Outcome::Unique, false},
        PuzzleCase{"mono_diagonal_two_ways", {"a.", ".a"}, Outcome::Multiple, false},
        PuzzleCase{"two_colour_swap", {"ab", "ba"}, Outcome::Multiple, false},
        PuzzleCase{"ambiguous_corner_of_a_larger_picture",
                   {"cccc", "c.ac", "ca.c", "cccc"},
                   Outcome::Multiple,
                   false}),
    [](const testing::TestParamInfo<PuzzleCase>& info) { return std::string(info.param.name); });

TEST(PuzzleSolverContradiction, CluesNoGridMeetsHaveNoSolution) {
    // One row wants a run of two, the columns allow only one painted cell.
    const Clues clues(2, 1, {{LineRuns{2}}}, {{LineRuns{1}, LineRuns{}}});
    PuzzleSolver solver(clues);
    const SolveResult result = solver.Solve();
    EXPECT_EQ(result.outcome, Outcome::NoSolution);
    // A contradiction does not count as solved by line logic, even on a puzzle this small.
    EXPECT_FALSE(result.byLineLogic);
    EXPECT_TRUE(result.solutions.empty());
}

// Clues are listed by colour, then by line. Each colour alone has a valid placement, but the
// shared row needs 1 + 2 = 3 cells and has 2, so the contradiction appears only when the colours
// are combined.
TEST(PuzzleSolverContradiction, RowThatCannotHoldBothColoursHasNoSolution) {
    // The bottom row wants b across its whole width and also one cell of a.
    const Clues clues(2, 2, {{LineRuns{1}, LineRuns{1}}, {LineRuns{2}, LineRuns{}}},
                      {{LineRuns{1}, LineRuns{1}}, {LineRuns{1}, LineRuns{1}}});
    PuzzleSolver solver(clues);
    EXPECT_EQ(solver.Solve().outcome, Outcome::NoSolution);
}

// The same picture is solved as needs_search under the default budget. A budget of 1 must
// therefore end in GaveUp, which is kept apart from NoSolution because nothing has been disproved.
TEST(PuzzleSolverBudget, GivesUpWhenTheSearchBudgetRunsOut) {
    const Clues clues =
        Clues::FromGrid(test::AsciiGrid({".....", "a.a..", ".a.a.", "..a..", ".a.a."}));
    PuzzleSolver solver(clues, 1);
    EXPECT_EQ(solver.Solve().outcome, Outcome::GaveUp);
}

TEST(DifficultyTest, SearchIsHardestAndBiggerLineWorkIsNotEasier) {
    const Clues small = Clues::FromGrid(test::AsciiGrid({"aaaaaaaaaa"}));
    SolveResult easy;
    easy.outcome = Outcome::Unique;
    easy.byLineLogic = true;
    easy.linePasses = 1;
    SolveResult longer = easy;
    longer.linePasses = 40;
    // Copied from easy with its single line pass, so only the missing line logic can lift this
    // grade to the hardest.
    SolveResult guessed = easy;
    guessed.byLineLogic = false;
    EXPECT_EQ(Difficulty::Grade(easy, small), 1);
    EXPECT_GT(Difficulty::Grade(longer, small), Difficulty::Grade(easy, small));
    EXPECT_EQ(Difficulty::Grade(guessed, small), Difficulty::hardest);
}

} // namespace
} // namespace game
