#include "game/board/UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/PointerCursor.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Colorbutton.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"
#include "game/windows/HintShop.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/UndoShop.h"
#include "support/BoardFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

constexpr float kSettleSeconds = 1.2f; // the board slides in for a second after its build

const std::vector<std::string> kFourColours = {"rgby", "rgby", "rgby", "rgby"};

class Bar : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::Scene::SetScreenSize({1366, 768});
    }
    // Tests that lay the screen out tall would otherwise leave that size to whatever runs next.
    void TearDown() override {
        BoardFixture::TearDown();
        engine::Scene::SetScreenSize({1366, 768});
    }

    // The picture as level (3, 1) on a profile that has finished its tutorial, in place.
    Pavlon& Play(const std::vector<std::string>& rows) {
        // The order matters: the picture has to exist before the level is built, and the player
        // record, which comes with the screen, has to say that the tutorial is over before Build
        // starts the level.
        WritePicture("vol3/1", rows, kColors);
        Pavlon& board = OpenScreen();
        Player::player->tutorial = -1;
        Build(board, 3, 1);
        Seconds(kSettleSeconds);
        // Looked up after the build. The argument true also finds a bar that is not active.
        bar = engine::Scene::Root().GetComponentInChildren<UI>(true);
        return board;
    }

    // Rounds up to whole frames, so at least the given time passes.
    void Seconds(float seconds) {
        Frames(static_cast<int>(std::ceil(seconds / engine::Time::fixedDeltaTime)));
    }

    // A null object counts as not shown, and so does an active one below an inactive parent.
    static bool Shown(const engine::GameObject* object) {
        return object && object->ActiveInHierarchy();
    }

    int HeartsShown() const {
        int shown = 0;
        for (const engine::GameObject* heart : bar->hearts)
            shown += Shown(heart) ? 1 : 0;
        return shown;
    }

    // Null until Play, or a test that builds its own board, has set it.
    UI* bar = nullptr;
};

TEST(BarClock, ShowsMinutesAndSecondsAndDropsTheHours) {
    // Parts of a second are cut off, not rounded: 59.9 still shows 00:59. Minutes start again
    // after an hour, so 3725.5 seconds, which is 1:02:05, shows as 02:05.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"},
                 {59.9f, "00:59"},
                 {61, "01:01"},
                 {3599.99f, "59:59"},
                 {3600, "00:00"},
                 {61 * 60 + 5, "01:05"},
                 {3600 + 125.5f, "02:05"},
                 {10 * 3600 + 42, "00:42"}};
    for (const auto& c : cases)
        EXPECT_EQ(UI::ClockText(c.seconds), c.shown) << c.seconds;
}

TEST(BarTutorialGate, OnlyTheColoursTheStepAllows) {
    // At -1 the tutorial is over and any colour may be chosen. Steps before 3 keep to colour 0,
    // step 3 adds colour 1, and from step 4 on even colour 0 is refused.
    const struct {
        int tutorial, id;
        bool allowed;
    } cases[] = {{-1, 0, true}, {-1, 5, true}, {0, 0, true},  {0, 1, false}, {2, 1, false},
                 {3, 0, true},  {3, 1, true},  {3, 2, false}, {4, 0, false}, {8, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(UI::TutorialAllowsColor(c.tutorial, c.id), c.allowed)
            << "step " << c.tutorial << " colour " << c.id;
}

TEST_F(Bar, FourColoursShowFourSwatchesAndTwoPadlocks) {
    Pavlon& board = Play(kFourColours);
    ASSERT_EQ(board.colors.size(), 4u);
    ASSERT_EQ(bar->buttons.size(), 6u);
    // The bar has six buttons whatever the picture. Those without a colour of their own, here 4
    // and 5, show a padlock instead of a swatch.
    for (int b = 0; b < 6; ++b) {
        const Colorbutton& button = *bar->buttons[static_cast<size_t>(b)];
        EXPECT_EQ(Shown(button.color->gameObject), b < 4) << b;
        EXPECT_EQ(Shown(button.padlock), b >= 4) << b;
        EXPECT_EQ(Shown(button.active), b == 0) << b;
        EXPECT_FALSE(Shown(button.done)) << b;
        if (b < 4) {
            EXPECT_EQ(button.color->color, board.colors[static_cast<size_t>(b)]) << b;
        }
    }
    EXPECT_EQ(bar->size->text, "4x4");
    EXPECT_EQ(bar->colorsLeft->text, "4");
}

TEST_F(Bar, AColourButtonSelectsItsColourOnTheBoard) {
    Pavlon& board = Play(kFourColours);
    bar->buttons[2]->button->Click();
    EXPECT_EQ(board.puzzle.activeColor, 2);
    EXPECT_EQ(Player::player->clr, 2);
    Frames(1);
    EXPECT_TRUE(Shown(bar->buttons[2]->active));
    EXPECT_FALSE(Shown(bar->buttons[0]->active));
}

TEST_F(Bar, NeitherACompleteColourNorAPadlockedButtonChangesAnything) {
    Pavlon& board = Play(kFourColours);
    board.puzzle.completeColors->push_back(1);
    Frames(1);
    for (int pressed : {1, 4, 5}) {
        bar->buttons[static_cast<size_t>(pressed)]->button->Click();
        Frames(1);
        EXPECT_EQ(board.puzzle.activeColor, 0) << pressed;
        EXPECT_EQ(Player::player->clr, 0) << pressed;
    }
}

TEST_F(Bar, AChangeOfColourReturnsToMarkingMode0) {
    Pavlon& board = Play(kFourColours);
    bar->mode[1]->Click();
    EXPECT_EQ(board.stroke.mode, game::MarkMode::MarkEmpty);
    EXPECT_FALSE(Shown(bar->mode[1]->gameObject)) << "the marker stands in for the chosen mode";
    EXPECT_TRUE(Shown(bar->modeSelected[1]));
    board.SelectColor(3); // as the board does itself when a colour is solved
    Frames(1);
    EXPECT_EQ(board.stroke.mode, game::MarkMode::Paint);
    EXPECT_TRUE(Shown(bar->modeSelected[0]));
    EXPECT_FALSE(Shown(bar->modeSelected[1]));
    EXPECT_TRUE(Shown(bar->mode[1]->gameObject));
}

TEST_F(Bar, DuringATutorialOnlyItsColoursCanBeChosen) {
    Pavlon& board = Play(kFourColours);
    Player::player->tutorial = 2;
    bar->buttons[1]->button->Click();
    EXPECT_EQ(board.puzzle.activeColor, 0);
    Player::player->tutorial = 3;
    bar->buttons[1]->button->Click();
    EXPECT_EQ(board.puzzle.activeColor, 1);
}

TEST_F(Bar, HintsAreSpentOneByOneAndNoneLeftOpensTheHintShop) {
    Play(kFourColours);
    Player& player = *Player::player;
    player.hints = 1;
    // Lets the bar see the new number of hints before the plus sign is checked.
    Frames(1);
    EXPECT_FALSE(Shown(bar->addMoreHints));
    bar->hint->Click();
    EXPECT_EQ(player.hints, 0);
    EXPECT_TRUE(player.needSave);
    Frames(1);
    EXPECT_EQ(bar->hintLabel->text, "0");
    EXPECT_TRUE(Shown(bar->addMoreHints));
    // Spending the last hint must not open the shop. Only the next press, with none left, does.
    ASSERT_FALSE(HintShop::wnd->IsShown());
    bar->hint->Click();
    EXPECT_TRUE(HintShop::wnd->IsShown());
    // The press that opens the shop takes no hint, so the count does not fall below 0.
    EXPECT_EQ(player.hints, 0);
}

TEST_F(Bar, UndoWaitsForTheFirstMarkAndOpensItsShopWhenNoneAreLeft) {
    Pavlon& board = Play(kFourColours);
    // There are no undos from the start, so the first click shows that an unmarked board is
    // checked before the shop is considered.
    Player::player->undos = 0;
    bar->undo->Click();
    EXPECT_FALSE(UndoShop::wnd->IsShown()) << "nothing is marked yet";
    board.SelectCell(0, 0, 0, true);
    bar->undo->Click();
    EXPECT_TRUE(UndoShop::wnd->IsShown());
}

TEST_F(Bar, HeartsShowTheLivesLeft) {
    Play(kFourColours);
    // Stops at two used lives, because the third one also opens a window, which the next test
    // covers.
    for (int used = 0; used <= 2; ++used) {
        Player::player->depletedLifes = used;
        Frames(1);
        EXPECT_EQ(HeartsShown(), 3 - used) << used << " used";
    }
}

TEST_F(Bar, TheLastLifeOpensTheReviveWindowOnce) {
    Play(kFourColours);
    ASSERT_FALSE(OutOfLives::wnd->IsShown());
    Player::player->depletedLifes = 3;
    Frames(1);
    EXPECT_EQ(HeartsShown(), 0);
    ASSERT_TRUE(OutOfLives::wnd->IsShown());
    // Showing it again would replace the restart button's handlers.
    OutOfLives::wnd->restart->AddListener([] {});
    // Counted with the extra handler included. If the window were shown again during the frames
    // below, its handlers would be replaced and the number would change.
    const size_t handlers = OutOfLives::wnd->restart->ListenerCount();
    Frames(30);
    EXPECT_EQ(OutOfLives::wnd->restart->ListenerCount(), handlers);
}

TEST_F(Bar, ASolvedLevelFadesTheBarAndMarksEveryColourDone) {
    Pavlon& board = Play(kFourColours);
    for (int id : {0, 1, 2, 3})
        board.puzzle.completeColors->push_back(id);
    Frames(1);
    const float before = bar->canvasGroup->alpha;
    Frames(1);
    EXPECT_NEAR(before - bar->canvasGroup->alpha, engine::Time::deltaTime, 1e-5f);
    for (int b = 0; b < 4; ++b) {
        EXPECT_TRUE(Shown(bar->buttons[static_cast<size_t>(b)]->done)) << b;
        EXPECT_FALSE(Shown(bar->buttons[static_cast<size_t>(b)]->active)) << b;
    }
    Seconds(1);
    EXPECT_EQ(bar->canvasGroup->alpha, 0.0f);
    EXPECT_TRUE(engine::CanvasGroup::LetsPressesThrough(*bar->gameObject))
        << "a bar that is gone takes no presses";
}

TEST_F(Bar, TheLevelBrowserHidesTheBarWithinASecondAndBackBringsItUp) {
    Play(kFourColours);
    Player& player = *Player::player;
    player.AddSetting("scrolllist");
    bar->back->Click();
    EXPECT_TRUE(player.menu);
    Seconds(0.5f);
    // `t` goes from 0 to 1 in about a second, so half a second leaves it near the middle. The
    // limits are wide enough for the rounding to whole frames.
    EXPECT_GT(bar->t, 0.3f);
    EXPECT_LT(bar->t, 0.7f);
    Seconds(0.6f);
    // 1.1 seconds have passed by now, and `t` stops at exactly 1.
    EXPECT_EQ(bar->t, 1.0f);
    EXPECT_EQ(bar->canvasGroup->alpha, 0.0f);
    player.menu = false;
    Seconds(1.1f);
    EXPECT_EQ(bar->canvasGroup->alpha, 1.0f);
}

TEST_F(Bar, AResumedLevelOpensOnTheColourSavedWithIt) {
    WritePicture("vol3/1", kFourColours, kColors);
    Pavlon& board = OpenScreen();
    Player& player = *Player::player;
    player.tutorial = -1;
    player.currentLevel = std::make_shared<std::vector<int32_t>>(4 * 4 * 4, 0);
    player.clr = 2;
    Build(board, 3, 1);
    Seconds(kSettleSeconds);
    bar = engine::Scene::Root().GetComponentInChildren<UI>(true);
    EXPECT_EQ(board.puzzle.activeColor, 2);
    EXPECT_EQ(player.clr, 2);
    EXPECT_TRUE(Shown(bar->buttons[2]->active));
}

TEST_F(Bar, ATallPhoneHasTheTopPartLowerThanAShorterOne) {
    float topY[2] = {};
    // Width divided by height. With the width of 1366 the heights are about 2530 and 2024.
    const float ratios[2] = {0.54f, 0.675f};
    for (int i = 0; i < 2; ++i) {
        engine::Scene::SetScreenSize({1366, 1366 / ratios[i]});
        engine::Scene::LoadScreen("game");
        Frames(2); // the second screen replaces the first at the end of a frame
        const UI* ui = engine::Scene::Root().GetComponentInChildren<UI>(true);
        // Measured from the top edge, as the origin is at the centre. Without this the different
        // heights alone would change the result.
        topY[i] = ui->topUI->LocalToRoot().Apply({0, 0}).y - engine::Scene::ScreenSize().y / 2;
    }
    EXPECT_FLOAT_EQ(topY[1] - topY[0], UI::kTallDrop);
}

TEST_F(Bar, OnAWideWindowTheBoardKeepsClearOfTheColumns) {
    Pavlon& board = Play(std::vector<std::string>(10, "rrrrrrrrrrrrrrrrrrrr"));
    EXPECT_GT(board.keepClear.x, 0);
    EXPECT_EQ(board.keepClear.y, 0);
    const float needW = (20 + 1.5f) * 100 + board.puzzle.maxHNums * 80;
    EXPECT_LE(board.Fit() * needW, 1366 - 2 * board.keepClear.x + 0.01f);
}

TEST_F(Bar, OnATallWindowTheBoardKeepsClearOfTheTopAndBottom) {
    engine::Scene::SetScreenSize({1366, 2428});
    Pavlon& board = Play(std::vector<std::string>(17, "rrrrrrrrrr"));
    EXPECT_EQ(board.keepClear.x, 0);
    EXPECT_GT(board.keepClear.y, 2428 * 0.1f) << "more than the board's own margin";
    const float needH = (17 + 1.5f) * 100 + board.puzzle.maxVNums * 90;
    EXPECT_LE(board.Fit() * needH, 2428 - 2 * board.keepClear.y + 0.01f);
}

} // namespace

// The mark-empty mode's pointer is on while the mode is chosen and the board is in play; each
// way out of play gives the system's own pointer back, and the pointer follows play back in.
TEST_F(Bar, TheModesPointerIsOnOnlyWhileTheBoardIsInPlay) {
    struct Case {
        const char* what;
        void (*leave)(Pavlon&);
        void (*comeBack)(Pavlon&); // null: play does not come back
    };
    const Case cases[] = {
        {"the level browser", [](Pavlon&) { Player::player->menu = true; },
         [](Pavlon&) { Player::player->menu = false; }},
        {"a window that pauses", [](Pavlon&) { Player::player->pause = true; },
         [](Pavlon&) { Player::player->pause = false; }},
        {"a solved picture",
         [](Pavlon& board) {
             for (int id : {0, 1, 2, 3})
                 board.puzzle.completeColors->push_back(id);
         },
         nullptr},
        {"another screen", [](Pavlon&) { engine::Scene::LoadScreen("menu"); }, nullptr},
    };
    for (const Case& c : cases) {
        Pavlon& board = Play(kFourColours);
        const auto art = std::make_shared<engine::Picture>(2, 2, std::vector<uint8_t>(16, 255));
        bar->modePointers[1].art = art;
        bar->SelectPavlonMode(1);
        Frames(1);
        EXPECT_EQ(engine::PointerCursor::Shown(), art.get()) << c.what;
        EXPECT_TRUE(bar->counterMarks[1]->ActiveSelf()) << c.what;
        c.leave(board);
        Frames(2);
        EXPECT_EQ(engine::PointerCursor::Shown(), nullptr) << c.what;
        if (c.comeBack) {
            c.comeBack(board);
            Frames(1);
            EXPECT_EQ(engine::PointerCursor::Shown(), art.get()) << c.what;
            bar->SelectPavlonMode(0);
            Frames(1);
            EXPECT_EQ(engine::PointerCursor::Shown(), nullptr) << c.what;
            EXPECT_FALSE(bar->counterMarks[1]->ActiveSelf()) << c.what;
        }
        TearDown();
        SetUp();
    }
}
