// The tutorial on the board, on the shipped first levels of both games.
#include "MarkingFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace game;

namespace {

using Indexes = std::vector<int32_t>;

// Both ends are included. Range(17, 97, 10) gives 17, 27 and so on to 97, which on a grid ten
// cells wide is column 7 in rows 1 to 9.
Indexes Range(int from, int to, int step = 1) {
    Indexes out;
    for (int i = from; i <= to; i += step)
        out.push_back(i);
    return out;
}

class Tutorial : public MarkingFixture {
protected:
    // A new profile's first level of the chosen game, in place, with step 1 entered.
    Pavlon& OpenFirstLevel(bool secondGame, const char* lang = "en") {
        for (const char* level : {"vol1/1.png", "vol1000/1.png"}) {
            const auto to = std::filesystem::path(assets) / level;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(std::filesystem::path(HUEGRID_ASSETS_DIR) / level, to);
        }
        engine::Assets::ForgetPictures();
        OpenScreen(); // the player record, which outlives the screen
        Player& player = *Player::player;
        player.orvane = secondGame;
        player.lang = lang;
        player.vol = 0;
        return Reopen();
    }
    Pavlon& Reopen() {
        engine::Scene::LoadScreen("game");
        Frames(1);
        board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
        SettleIn();
        return *board;
    }
    void SettleIn() {
        for (int guard = 0; (board->loading || board->t > 0) && guard < 2000; ++guard)
            Frames(1);
        Frames(1); // the frame in place runs the tutorial
    }
    int Step() const { return Player::player->tutorial; }
    int Painted(int page) const {
        int count = 0;
        for (const game::BoardCell& c : board->puzzle.pages[static_cast<size_t>(page)].field)
            count += c.state == game::CellState::Painted ? 1 : 0;
        return count;
    }
    // Presses and releases the primary pointer through the input queue, as a finger would.
    void Press(int x, int y) { Pointer(engine::Input::RawKind::Down, x, y); }
    void Release(int x, int y) { Pointer(engine::Input::RawKind::Up, x, y); }
    void Pointer(engine::Input::RawKind kind, int x, int y) {
        engine::Input::QueuePointer(kind, CellPixels(x, y));
        engine::Engine::RunFrame(engine::Time::fixedDeltaTime, engine::Renderer::Current(), false);
    }
    // Does what step `index` of the standard script asks, then lets the board see it.
    void PlayStandardStep(size_t index) {
        const auto& [x1, y1, x2, y2] = kStandardStrokes[index];
        if (x1 < 0)
            board->SelectColor(1); // the colour button, which the bar lets through at step 3
        else
            Drag(x1, y1, x2, y2);
        Frames(1);
    }
    void PlayStandardSteps(size_t count) {
        for (size_t i = 0; i < count; ++i)
            PlayStandardStep(i);
    }
    // The strokes of steps 1 to 7; (-1, ...) is the choice of colour 1.
    static constexpr std::array<std::array<int, 4>, 7> kStandardStrokes{{{0, 0, 9, 0},
                                                                         {7, 1, 7, 9},
                                                                         {-1, 0, 0, 0},
                                                                         {0, 4, 3, 4},
                                                                         {5, 4, 5, 4},
                                                                         {2, 3, 2, 6},
                                                                         {2, 1, 2, 1}}};
    void TearDown() override {
        engine::Input::Reset();
        MarkingFixture::TearDown();
    }
};

TEST_F(Tutorial, TheStandardScriptWalksThroughItsStepsAndFinishes) {
    Pavlon& b = OpenFirstLevel(false);
    ASSERT_EQ(b.vol, 1);
    struct Stage {
        int step;
        Indexes cells; // what may be marked on entering the step, in the order added
        const char* label;
        bool boardHighlight, barHighlight;
    };
    const Stage stages[] = {
        {1, Range(0, 9), "help_2", true, false}, {2, Range(17, 97, 10), "help_3", true, false},
        {3, {}, "help_5", false, true},          {4, Range(40, 43), "help_4", true, false},
        {5, {45}, "help_4", true, false},        {6, Range(32, 62, 10), "help_6", true, false},
        {7, {12}, "help_6", true, false},        {8, {}, "help_7", false, false},
    };
    for (size_t i = 0; i < std::size(stages); ++i) {
        const Stage& s = stages[i];
        ASSERT_EQ(Step(), s.step);
        ASSERT_TRUE(b.puzzle.lockedCells);
        EXPECT_EQ(*b.puzzle.lockedCells, s.cells) << "step " << s.step;
        EXPECT_EQ(b.tutorialLabel->text, LocalizedString::Localize(s.label, false));
        EXPECT_TRUE(b.tutorialFrame->ActiveSelf());
        EXPECT_EQ(b.GameTutorial->ActiveSelf(), s.boardHighlight) << "step " << s.step;
        EXPECT_EQ(b.UITutorial->ActiveSelf(), s.barHighlight) << "step " << s.step;
        EXPECT_EQ(b.hand->ActiveSelf(), s.step != 8) << "step " << s.step;
        // The bar stays clear until the last step, which fades it in from its first frame.
        EXPECT_FLOAT_EQ(b.UICanvasGroup->alpha, s.step == 8 ? engine::Time::fixedDeltaTime : 0)
            << "step " << s.step;
        if (i < kStandardStrokes.size()) PlayStandardStep(i);
    }
    Frames(6);
    EXPECT_NEAR(b.UICanvasGroup->alpha, 7 * engine::Time::fixedDeltaTime, 1e-4f);
    EXPECT_EQ(b.puzzle.mistakes, 0);
    Press(0, 9);
    EXPECT_EQ(Step(), -1);
    EXPECT_FALSE(b.puzzle.lockedCells);
    EXPECT_EQ(b.UICanvasGroup->alpha, 1.0f);
    for (engine::GameObject* o : {b.hand, b.GameTutorial, b.UITutorial, b.tutorialFrame})
        EXPECT_FALSE(o->ActiveSelf()) << o->name;
    const size_t records = b.puzzle.gameState.size();
    Release(0, 9);
    EXPECT_EQ(b.puzzle.gameState.size(), records + 1) << "every cell can be marked again";
}

TEST_F(Tutorial, TheSecondGameLeavesColourZeroByItselfAndSkipsStepsSixAndSeven) {
    Pavlon& b = OpenFirstLevel(true);
    ASSERT_EQ(b.vol, 1000);
    EXPECT_EQ(*b.puzzle.lockedCells, Range(3, 6));
    Drag(3, 0, 6, 0);
    Frames(1);
    EXPECT_EQ(b.puzzle.activeColor, 1) << "the four cells solve colour 0";
    EXPECT_EQ(Step(), 3) << "step 2 passes at once, in the same frame";
    EXPECT_EQ(*b.puzzle.lockedCells, Range(17, 87, 10));
    EXPECT_TRUE(b.UITutorial->ActiveSelf());
    EXPECT_EQ(b.hand->Parent(), b.gameObject);
    EXPECT_EQ(b.hand->localScale.x, 0.5f);
    EXPECT_EQ(b.tutorialFrame->Rect().sizeDelta.y, 80);
    Drag(7, 1, 7, 8);
    Frames(1);
    EXPECT_EQ(Step(), 4);
    EXPECT_FALSE(b.UITutorial->ActiveSelf());
    EXPECT_EQ(*b.puzzle.lockedCells, Range(50, 53));
    Drag(0, 5, 3, 5);
    Frames(1);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(*b.puzzle.lockedCells, Range(55, 58));
    Drag(5, 5, 8, 5);
    Frames(1);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(b.tutorialLabel->text, LocalizedString::Localize("help_7", false) + " " +
                                         LocalizedString::Localize("helptap", false));
    EXPECT_EQ(b.tutorialFrame->Rect().sizeDelta.y, 200);
    EXPECT_EQ(b.tutorialLabel->gameObject->localPosition.y, 0);
    Press(0, 9);
    EXPECT_EQ(Step(), -1);
}

TEST_F(Tutorial, ACellOutsideTheHighlightDoesNothingAndCostsNothing) {
    Pavlon& b = OpenFirstLevel(false);
    const int lives = Player::player->depletedLifes;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {0, 9}, {7, 1}}) {
        const game::CellState before = b.puzzle.pages[0].At(x, y).state;
        Tap(x, y);
        EXPECT_EQ(b.puzzle.pages[0].At(x, y).state, before) << x << "," << y;
    }
    Frames(1);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Painted(0), 0);
    EXPECT_EQ(b.puzzle.mistakes, 0);
    EXPECT_TRUE(b.puzzle.gameState.empty());
    EXPECT_EQ(Player::player->depletedLifes, lives);
    EXPECT_EQ(*b.puzzle.lockedCells, Range(0, 9));
}

TEST_F(Tutorial, TheBarLetsColourOneThroughOnlyInTheStepThatAsksForIt) {
    Pavlon& b = OpenFirstLevel(false);
    UI& bar = *engine::Scene::Root().GetComponentInChildren<UI>(true);
    for (int steps = 0; steps < 2; ++steps) {
        bar.SelectColor(1);
        Frames(1);
        EXPECT_EQ(b.puzzle.activeColor, 0) << "step " << Step();
        EXPECT_EQ(Step(), steps + 1);
        PlayStandardStep(static_cast<size_t>(steps));
    }
    ASSERT_EQ(Step(), 3);
    Frames(30);
    EXPECT_EQ(Step(), 3) << "waits for the colour";
    bar.SelectColor(1);
    EXPECT_EQ(b.puzzle.activeColor, 1);
    Frames(1);
    EXPECT_EQ(Step(), 4);
    bar.SelectColor(0);
    Frames(1);
    EXPECT_EQ(b.puzzle.activeColor, 1) << "from step 4 on the bar changes no colour";
}

TEST_F(Tutorial, WithoutTheTextOfHelpSixTheTutorialEndsAfterTheFifthStep) {
    Pavlon& b = OpenFirstLevel(false, "es");
    ASSERT_TRUE(LocalizedString::Localize("help_6", false).empty());
    PlayStandardSteps(4);
    ASSERT_EQ(Step(), 5);
    PlayStandardStep(4); // the cell (5, 4)
    EXPECT_EQ(Step(), -1);
    EXPECT_FALSE(b.puzzle.lockedCells);
    EXPECT_EQ(b.UICanvasGroup->alpha, 1.0f) << "the bar shows at once";
    EXPECT_FALSE(b.tutorialFrame->ActiveSelf());
}

TEST_F(Tutorial, TheHandHidesWhileThePointerIsHeldAndStartsAgainFromItsStart) {
    Pavlon& b = OpenFirstLevel(false);
    Frames(20);
    EXPECT_TRUE(b.hand->ActiveSelf());
    EXPECT_GT(b.hand->localPosition.x, -450) << "sliding along the row";
    Press(5, 5); // outside the highlight: marks nothing
    // The press puts the hand back at its start in the same frame, and it stays there for as long
    // as the pointer is held.
    EXPECT_FALSE(b.hand->ActiveSelf());
    EXPECT_EQ(b.hand->localPosition.x, -450);
    Frames(10);
    EXPECT_FALSE(b.hand->ActiveSelf());
    EXPECT_EQ(b.hand->localPosition.x, -450);
    Release(5, 5);
    EXPECT_TRUE(b.hand->ActiveSelf());
    // The hand moves again in the very frame of the release: one frame at 300 units a second from
    // -450.
    EXPECT_NEAR(b.hand->localPosition.x, -450 + 300 * engine::Time::fixedDeltaTime, 1e-3f);
    EXPECT_EQ(b.hand->localPosition.y, -500);
}

TEST_F(Tutorial, ThePressThatEndsStepSevenDoesNotEndTheLastStep) {
    OpenFirstLevel(false);
    PlayStandardSteps(6);
    ASSERT_EQ(Step(), 7);
    // One frame that carries both the press and the release on the last highlighted cell.
    engine::Input::QueuePointer(engine::Input::RawKind::Down, CellPixels(2, 1));
    // Both events are queued before the frame runs, so the press that completes step 7 is still
    // the current press when step 8 begins. It must not count as the press that ends step 8.
    engine::Input::QueuePointer(engine::Input::RawKind::Up, CellPixels(2, 1));
    engine::Engine::RunFrame(engine::Time::fixedDeltaTime, engine::Renderer::Current(), false);
    // A further frame shows that the old press is not picked up late either.
    Frames(1);
    EXPECT_EQ(Step(), 8);
    Press(0, 9);
    EXPECT_EQ(Step(), -1) << "any press in the last step ends it, before the bar has faded in";
}

TEST_F(Tutorial, ATutorialLeftBeforeItsEndStartsAgainOnAFreshFirstLevel) {
    OpenFirstLevel(false);
    PlayStandardSteps(3);
    ASSERT_EQ(Step(), 4);
    Pavlon& again = Reopen();
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(again.vol, 1);
    EXPECT_EQ(again.lvl, 1);
    ASSERT_TRUE(again.puzzle.lockedCells);
    EXPECT_EQ(*again.puzzle.lockedCells, Range(0, 9));
    EXPECT_EQ(Painted(0), 0) << "the earlier marks are gone with the saved board";
    EXPECT_EQ(again.puzzle.activeColor, 0);
}

TEST_F(Tutorial, NothingRunsUntilTheBoardIsInPlace) {
    OpenFirstLevel(false);
    engine::Scene::LoadScreen("game");
    Frames(1); // the old board's last frame; the new one starts in the next
    Player::player->vol = 0;
    Player::player->tutorial = 0;
    board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
    for (int guard = 0; (board->loading || board->t > 0) && guard < 2000; ++guard) {
        EXPECT_EQ(Step(), 0);
        EXPECT_FALSE(board->puzzle.lockedCells);
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(Step(), 1);
}

} // namespace
