#include "MarkingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class Stroke : public MarkingFixture {};

// The bottom row's inner cells are empty, in lines that still have red to paint: each is a
// mistake in paint mode.
const std::vector<std::string> kRedOverEmpty = {"rrrrr", "r...r"};

TEST_F(Stroke, LivesAreChargedOncePerStrokeAndNeverBeyondThree) {
    Pavlon& b = Open(kRedOverEmpty);
    Player& player = *Player::player;
    Drag(1, 0, 3, 0); // three mistakes, one life
    EXPECT_EQ(b.puzzle.mistakes, 3);
    EXPECT_EQ(player.depletedLifes, 1);
    Tap(0, 1); // correct: no life
    EXPECT_EQ(player.depletedLifes, 1);
    for (int i = 0; i < 4; ++i) {
        b.puzzle.mistakes = 0;
        b.puzzle.pages[0].At(1, 0).state = game::CellState::Empty;
        Tap(1, 0);
    }
    EXPECT_EQ(player.depletedLifes, 3);
}

TEST_F(Stroke, TheLastVolumeCountsMistakesButCostsNoLives) {
    Pavlon& b = Open(kRedOverEmpty, 1000, 1);
    Drag(1, 0, 3, 0);
    EXPECT_EQ(b.puzzle.mistakes, 3);
    EXPECT_EQ(Player::player->vol, 1000);
    EXPECT_EQ(Player::player->depletedLifes, 0);
}

TEST_F(Stroke, SecondaryButtonMarksEmpty) {
    Pavlon& b = Open(kRedOverEmpty);
    Tap(1, 0, 1);
    EXPECT_EQ(b.puzzle.pages[0].At(1, 0).state, game::CellState::MarkedEmpty);
    EXPECT_EQ(b.puzzle.mistakes, 0);
    Tap(2, 0); // the next stroke is back in the bar's mode
    EXPECT_EQ(b.puzzle.pages[0].At(2, 0).state, game::CellState::Wrong);
}

TEST_F(Stroke, PositionsJustOutsideTheGridAreNoCell) {
    Pavlon& b = Open(kRedOverEmpty);
    float left, bottom, width, height;
    b.FieldScreenRect(left, bottom, width, height);
    const float cell = width / static_cast<float>(b.puzzle.w);
    struct Probe {
        float x, y;
        engine::Vector2 expected;
    };
    const engine::Renderer& renderer = *engine::Renderer::Current();
    for (const Probe& p : {Probe{left - 0.1f * cell, bottom + 0.5f * cell, {-1, 0}},
                           Probe{left + 0.1f * cell, bottom + 0.5f * cell, {0, 0}},
                           Probe{left + width + 0.1f * cell, bottom + 1.5f * cell, {-1, 1}},
                           Probe{left + 3.5f * cell, bottom - 0.1f * cell, {3, -1}},
                           Probe{left + 3.5f * cell, bottom + height + 0.1f * cell, {3, -1}}}) {
        // Probes in pixels from the lower left; the board takes root units.
        const engine::Vector2 units =
            renderer.PixelsToUnits({p.x, static_cast<float>(renderer.PixelHeight()) - p.y});
        EXPECT_EQ(b.PositionToCell(units), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(Stroke, CounterFollowsALockedDragAndGoesAtRelease) {
    Pavlon& b = Open(kRedOverEmpty);
    Down(0, 1);
    Move(1, 1);
    Move(2, 1);
    EXPECT_TRUE(b.counter->ActiveSelf());
    EXPECT_EQ(b.counterLabel->text, "3");
    Up(2, 1);
    EXPECT_FALSE(b.counter->ActiveSelf());
    EXPECT_EQ(b.counterLabel->text, "");
}

TEST_F(Stroke, ColourSolvedInsideALineEndsTheStroke) {
    // Red is only (0, 0); the rest of the row is green. A jump from (3, 0) to (0, 0) solves red
    // first in the line; the green cells after it must not be marked by the same stroke.
    Pavlon& b = Open({"gggg", "rggg"});
    Down(3, 0);
    Move(2, 0); // locks the row: (2, 0) wrong on red
    Move(0, 0); // paints (0, 0), red solved, green selected
    Up(0, 0);
    EXPECT_EQ(b.puzzle.activeColor, 1);
    EXPECT_EQ(b.puzzle.pages[0].At(0, 0).state, game::CellState::Painted);
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(b.puzzle.pages[1].At(x, 0).state, game::CellState::Unpainted) << x;
}

} // namespace
