#include "MarkingFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Top row first. (1, 1) is empty and lies in a row and a column with red runs still to paint;
// blue lies on (1..2, 0), where the bottom row's only red run is (0, 0).
const std::vector<std::string> kTwoColours = {"rrr", "r.r", "rbb"};
constexpr int kRed = 0, kBlue = 1;

void Mark(game::Pavlon& board, int clr, int x, int y, game::MarkMode mode) {
    if (board.puzzle.activeColor != clr) board.SelectColor(clr);
    board.stroke.currentMode = mode;
    ++board.stroke.frame;
    board.SelectCell(clr, x, y, true);
}

class SelectCell : public MarkingFixture {};

TEST_F(SelectCell, RefusesOutsideTheGridOtherColoursAndLockedCellsAndHidesTheHint) {
    game::Pavlon& b = Open(kTwoColours);
    struct Refusal {
        int clr, x, y;
    };
    for (const Refusal r : {Refusal{kRed, -1, 0}, Refusal{kRed, 0, -1}, Refusal{kRed, 3, 0},
                            Refusal{kRed, 0, 3}, Refusal{kBlue, 1, 0}}) {
        b.hint->SetActive(true);
        EXPECT_FALSE(b.SelectCell(r.clr, r.x, r.y, true)) << r.x << "," << r.y;
        EXPECT_FALSE(b.hint->ActiveSelf());
    }
    EXPECT_TRUE(b.puzzle.gameState.empty());
    EXPECT_FALSE(b.arePlaying);

    b.puzzle.lockedCells = std::vector<int32_t>{1 + 1 * b.puzzle.w};
    EXPECT_FALSE(b.SelectCell(kRed, 0, 1, true));
    EXPECT_EQ(b.puzzle.pages[kRed].At(0, 1).state, game::CellState::Unpainted);
    EXPECT_TRUE(b.SelectCell(kRed, 1, 1, true));
    EXPECT_TRUE(b.puzzle.lockedCells->empty());
    EXPECT_TRUE(b.arePlaying);
}

TEST_F(SelectCell, PaintingHidesThePositionOnEveryOtherPage) {
    game::Pavlon& b = Open({"rgb", "bgr"});
    b.SelectColor(1);
    ++b.stroke.frame;
    b.hasChanged = false;
    b.SelectCell(1, 1, 0, true);
    EXPECT_TRUE(b.hasChanged);
    EXPECT_EQ(b.puzzle.pages[0].At(1, 0).state, game::CellState::Settled);
    EXPECT_EQ(b.puzzle.pages[2].At(1, 0).state, game::CellState::Settled);
    EXPECT_EQ(b.puzzle.GetColorAt(1, 0), 1);
}

TEST_F(SelectCell, TenthMarkEmptyMistakeOfTheFirstLevelIsReported) {
    // Level 1 of volume 1: eleven red cells, each painted in mark-empty mode.
    game::Pavlon& b = Open({"rrrrrrrrrrrr"}, 1, 1);
    auto failEvents = [] {
        std::ifstream in(engine::UsageStats::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        size_t count = 0;
        for (size_t at = text.str().find("level_1_fail"); at != std::string::npos;
             at = text.str().find("level_1_fail", at + 1))
            ++count;
        return count;
    };
    for (int x = 0; x < 9; ++x)
        Mark(b, kRed, x, 0, game::MarkMode::MarkEmpty);
    EXPECT_EQ(failEvents(), 0u);
    Mark(b, kRed, 9, 0, game::MarkMode::MarkEmpty);
    EXPECT_EQ(b.puzzle.mistakes, 10);
    EXPECT_EQ(failEvents(), 1u);
    Mark(b, kRed, 10, 0, game::MarkMode::MarkEmpty);
    EXPECT_EQ(failEvents(), 1u);
}

TEST_F(SelectCell, WrongPaintsDoNotReportTheFirstLevelFailure) {
    // Every column holds red, so the bottom row's empty cells get no automatic empty marks.
    game::Pavlon& b = Open({"rrrrrrrrrrrr", "r..........."}, 1, 1);
    for (int x = 1; x < 12; ++x)
        Mark(b, kRed, x, 0, game::MarkMode::Paint);
    EXPECT_EQ(b.puzzle.mistakes, 11);
    std::ifstream in(engine::UsageStats::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("level_1_fail"), std::string::npos);
}

} // namespace
