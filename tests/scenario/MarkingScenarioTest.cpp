// Strokes on the first level, played after the tutorial (10 x 10; colour 0 fills the bottom row,
// column 7 above it, and the cells (8, 1..5), (8, 7) and (9, 5..9)), checked on the state dump.
#include "scenario/ScenarioFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;

// The level is built and the board has slid into place.
const std::string kSettle = "wait 3\n";
// Every cell of colour 0, painted: the colour is solved.
const std::string kSolveColourZero =
    "drag 0 0 9 0\ndrag 7 1 7 9\ndrag 8 1 8 5\ncell 8 7\ndrag 9 5 9 9\n";

json RunStrokes(const std::string& strokes) {
    ScenarioOptions options;
    options.screen = "game";
    options.profile = FinishedTutorialProfile();
    const ScenarioResult result = RunScenario(kSettle + strokes, options);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.dump.contains("board"));
    return result.dump;
}

int State(const json& dump, int page, int x, int y) {
    return dump["board"]["pages"][page]["cells"][y][x];
}
size_t Records(const json& dump) {
    return dump["board"]["undoRecords"].size();
}
long Played(const json& dump, const std::string& name) {
    const auto& sfx = dump["audio"]["sfx"];
    return std::count(sfx.begin(), sfx.end(), name);
}

TEST(MarkingScenario, ATapMarksItsCellOnce) {
    const json dump = RunStrokes("cell 0 0\n");
    EXPECT_EQ(State(dump, 0, 0, 0), 1);
    EXPECT_EQ(Records(dump), 1u);
    EXPECT_EQ(Played(dump, "good"), 1);
    EXPECT_EQ(dump["player"]["currentLevel"][0], 1);
}

TEST(MarkingScenario, APressThatMovedMarksOnTheMovementAndNotAgainAtRelease) {
    // A wrong cell: a second mark would not change it, but it would be a second record.
    const json moved = RunStrokes("down @1,1\nmove @1,1\ndump /dev/null\n");
    EXPECT_EQ(State(moved, 0, 1, 1), -2);
    const json released = RunStrokes("down @1,1\nmove @1,1\nup @1,1\n");
    EXPECT_EQ(State(released, 0, 1, 1), -2);
    EXPECT_EQ(Played(released, "bad"), 1);
    EXPECT_EQ(released["board"]["mistakes"], 1);
}

TEST(MarkingScenario, AnExactlyDiagonalStartStaysUndecided) {
    const json dump = RunStrokes("down @0,0\nmove @1,1\nmove @2,2\nmove @3,3\nup @3,3\n");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(State(dump, 0, i, i), -2) << i;
    EXPECT_EQ(State(dump, 0, 0, 0), 0); // the start cell is never marked by the movements
    EXPECT_EQ(State(dump, 0, 1, 0), 0);
    EXPECT_EQ(Records(dump), 3u);
}

TEST(MarkingScenario, AFirstMoveToSixThreeLocksColumnSevenButMarksSixThree) {
    const json dump = RunStrokes("down @7,1\nmove @6,3\nmove @6,5\nmove @5,6\nup @5,6\n");
    // (6, 3) took the wrong mark; the cells the pointer crossed beside the column stay unmarked.
    EXPECT_EQ(dump["board"]["mistakes"], 1);
    EXPECT_EQ(dump["board"]["undoRecords"][0]["x"], 6);
    EXPECT_EQ(dump["board"]["undoRecords"][0]["y"], 3);
    for (int y = 1; y <= 6; ++y)
        EXPECT_EQ(State(dump, 0, 7, y), 1) << y;
    EXPECT_EQ(State(dump, 0, 6, 5), -1);
    EXPECT_EQ(State(dump, 0, 5, 6), -1);
    EXPECT_EQ(State(dump, 0, 7, 7), 0);
}

TEST(MarkingScenario, AQuickDragWhoseFirstMovementReachesItsEndCellPaintsTheWholeLine) {
    // At 60 frames a second a swipe's first movement can already lie over its end cell.
    const json dump = RunStrokes("down @0,0\nmove @5,0\nup @5,0\n");
    for (int x = 0; x <= 5; ++x)
        EXPECT_EQ(State(dump, 0, x, 0), 1) << x;
    EXPECT_EQ(State(dump, 0, 6, 0), 0);
    EXPECT_EQ(dump["board"]["mistakes"], 0);
    EXPECT_EQ(Records(dump), 6u);
}

TEST(MarkingScenario, APaintDragOverColourEmptyColourMakesOneMistakeAndCostsOneLife) {
    const json once = RunStrokes("drag 7 9 9 9\n");
    EXPECT_EQ(State(once, 0, 7, 9), 1);
    EXPECT_EQ(State(once, 0, 8, 9), 2); // wrong, then settled by the finished row
    EXPECT_EQ(once["player"]["currentLevel"][98], -2);
    EXPECT_EQ(State(once, 0, 9, 9), 1);
    EXPECT_EQ(once["board"]["mistakes"], 1);
    EXPECT_EQ(once["player"]["depletedLifes"], 1);
    EXPECT_FALSE(once["board"]["counter"]["shown"]);

    const json back = RunStrokes("drag 7 9 9 9\ndrag 9 9 7 9\n");
    EXPECT_EQ(State(back, 0, 7, 9), 1);
    EXPECT_EQ(State(back, 0, 9, 9), 1);
    EXPECT_EQ(back["board"]["mistakes"], 1);
    EXPECT_EQ(back["player"]["depletedLifes"], 1);
}

TEST(MarkingScenario, TheCounterShowsTheCellsOfALockedDrag) {
    const json dump = RunStrokes("down @0,0\nmove @1,0\nmove @2,0\nmove @3,0\n");
    EXPECT_TRUE(dump["board"]["counter"]["shown"]);
    EXPECT_EQ(dump["board"]["counter"]["text"], "4");
}

TEST(MarkingScenario, TheSecondaryButtonMarksEmptyAndPaintsTheActiveColourAsAMistake) {
    const json dump = RunStrokes("tap @0,0 right\ntap @1,1 right\n");
    EXPECT_EQ(State(dump, 0, 0, 0), 1);
    EXPECT_EQ(State(dump, 0, 1, 1), 3);
    EXPECT_EQ(dump["board"]["mistakes"], 1);
    EXPECT_EQ(dump["board"]["mode"], 0);
    EXPECT_EQ(dump["player"]["depletedLifes"], 1);
}

TEST(MarkingScenario, SolvingAColourMovesOnAndAMarkOnItsCellsChangesNothingElsewhere) {
    const json dump = RunStrokes(kSolveColourZero + "cell 0 0\ntap @0,0 right\n");
    EXPECT_EQ(dump["board"]["completeColors"], json::array({0}));
    EXPECT_EQ(dump["board"]["activeColor"], 1);
    EXPECT_EQ(State(dump, 1, 0, 0), 2);
    EXPECT_EQ(dump["board"]["mistakes"], 0);
    EXPECT_EQ(dump["player"]["currentLevel"][100], 2); // the unchanged state is saved
}

TEST(MarkingScenario, SolvingTheLastColourSelectsNoOther) {
    const json solvedZero = RunStrokes(kSolveColourZero);
    // Colour 1's cells, read from the level itself, then colour 2's, active once 1 is solved.
    std::string script = kSolveColourZero;
    for (int page = 1; page <= 2; ++page)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (State(solvedZero, page, x, y) == 0)
                    script += "cell " + std::to_string(x) + " " + std::to_string(y) + "\n";
    const json dump = RunStrokes(script);
    EXPECT_EQ(dump["board"]["completeColors"], json::array({0, 1, 2}));
    EXPECT_EQ(dump["board"]["activeColor"], 2);
    EXPECT_EQ(dump["board"]["mistakes"], 0);
}

TEST(MarkingScenario, LostLivesStopAtThree) {
    // The third lost life opens the revive window, which takes the fourth tap.
    const json dump = RunStrokes("cell 1 1\ncell 2 1\ncell 3 1\ncell 4 1\n");
    EXPECT_EQ(dump["board"]["mistakes"], 3);
    EXPECT_EQ(dump["player"]["depletedLifes"], 3);
    EXPECT_TRUE(dump["windows"]["OutOfLives"]["shown"].get<bool>());
}

} // namespace
