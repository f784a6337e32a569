#include "game/puzzle/LineSolver.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

// One colour page on one line: '?' either, '#' the colour, '.' not the colour.
std::vector<CellDomain> MonoLine(const std::string& text) {
    std::vector<CellDomain> cells;
    for (char c : text)
        cells.push_back(c == '#' ? ColorBit(0) : c == '.' ? noColorBit : FullDomain(1));
    return cells;
}

std::string MonoText(const std::vector<CellDomain>& cells) {
    std::string text;
    for (CellDomain cell : cells)
        text += cell == ColorBit(0) ? '#' : cell == noColorBit ? '.' : '?';
    return text;
}

struct MonoCase {
    const char* name;
    LineRuns runs;
    std::string before;
    std::string after; // empty: the line has no placement
};

class MonoLineTest : public testing::TestWithParam<MonoCase> {};

TEST_P(MonoLineTest, NarrowsToTheCellsEveryPlacementAgreesOn) {
    const MonoCase& c = GetParam();
    std::vector<CellDomain> cells = MonoLine(c.before);
    LineSolver solver;
    const bool fits = solver.NarrowColor(c.runs, 0, cells);
    if (c.after.empty()) {
        EXPECT_FALSE(fits);
    } else {
        ASSERT_TRUE(fits);
        EXPECT_EQ(MonoText(cells), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonoLineTest,
    testing::Values(MonoCase{"overlap_of_a_long_run", {3}, "?????", "??#??"},
                    MonoCase{"run_fills_the_line", {5}, "?????", "#####"},
                    MonoCase{"no_runs_empties_the_line", {}, "?????", "....."},
                    MonoCase{"known_start_closes_the_run", {1, 1}, "#????", "#.???"},
                    MonoCase{"two_runs_each_overlap", {2, 2}, "??????", "?#??#?"},
                    MonoCase{"painted_cell_bounds_the_run", {2}, "?#??", "?#?."},
                    MonoCase{"gap_too_small", {2}, ".#.", ""},
                    MonoCase{"runs_longer_than_line", {2, 2}, "????", ""},
                    MonoCase{"extra_painted_cell", {1}, "#.#", ""},
                    MonoCase{"empty_line_with_paint", {}, "..#", ""},
                    MonoCase{"gap_between_runs_forced", {1, 2}, "????", "#.##"},
                    MonoCase{"empty_cell_pushes_run", {3}, "?.????", "..?##?"}),
    [](const testing::TestParamInfo<MonoCase>& info) { return std::string(info.param.name); });

TEST(LineSolverColors, EachPageNarrowsOnItsOwn) {
    // a: one run of 1, b: one run of 2, three cells. b's overlap settles the middle cell; the
    // pages do not count cells together, so the ends keep every choice.
    const LineRuns runsA{1}, runsB{2};
    std::vector<CellDomain> cells(3, FullDomain(2));
    LineSolver solver;
    ASSERT_TRUE(solver.Solve({&runsA, &runsB}, cells));
    EXPECT_EQ(cells, (std::vector<CellDomain>{FullDomain(2), ColorBit(1), FullDomain(2)}));
}

TEST(LineSolverColors, OneColourSettlingAnotherRepeatsUntilStable) {
    // Alone, a's run of three could start at cell 0 or 1; b taking cell 0 leaves only cell 1.
    const LineRuns runsA{3}, runsB{1};
    std::vector<CellDomain> cells(4, FullDomain(2));
    cells[0] = ColorBit(1);
    LineSolver solver;
    ASSERT_TRUE(solver.Solve({&runsA, &runsB}, cells));
    EXPECT_EQ(cells, (std::vector<CellDomain>{ColorBit(1), ColorBit(0), ColorBit(0), ColorBit(0)}));
}

TEST(LineSolverColors, TwoColoursClaimingOneCellIsAContradiction) {
    const LineRuns runsA{1}, runsB{1};
    std::vector<CellDomain> cells(1, FullDomain(2));
    LineSolver solver;
    EXPECT_FALSE(solver.Solve({&runsA, &runsB}, cells));
}

} // namespace
} // namespace game
