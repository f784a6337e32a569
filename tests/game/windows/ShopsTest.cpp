/*
 * Drives the hint, undo, revive and coin shop windows through their buttons and checks coins,
 * stock, pause and sounds afterwards. The windows are reached through their static wnd pointers
 * and all act on the one Player record, so the tests set the fields they depend on before opening
 * a window. The hint and undo shops run through the same checks by way of a table. A purchase
 * without enough coins leaves the shop open and puts the coin shop over it, so loops close both
 * before the next case.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/profile/Player.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/UndoShop.h"
#include "game/windows/WindowsFixture.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace game;

namespace {

class ShopsTest : public WindowsFixture {
protected:
    static Player& Profile() { return *Player::player; }
    static bool BankShown() { return Bank::wnd->IsShown(); }
};

struct PackShopCase {
    std::string shop;
    std::function<PackShop&()> window;
    // Pointer to the count this shop sells into, so one test body can read and set either hints or
    // undos.
    int32_t Player::*stock;
};

const std::vector<PackShopCase>& PackShops() {
    // The table is built once and outlives a single test, so it holds functions that read wnd when
    // called instead of the address of a window from one fixture.
    static const std::vector<PackShopCase> shops{
        {"HintShop", []() -> PackShop& { return *HintShop::wnd; }, &Player::hints},
        {"UndoShop", []() -> PackShop& { return *UndoShop::wnd; }, &Player::undos},
    };
    return shops;
}

TEST_F(ShopsTest, EveryShopRegistersHiddenAndShowingPausesTheGame) {
    for (const PackShopCase& c : PackShops()) {
        PackShop& shop = c.window();
        EXPECT_FALSE(shop.IsShown()) << c.shop;
        shop.Show();
        EXPECT_TRUE(shop.IsShown()) << c.shop;
        EXPECT_TRUE(Profile().pause) << c.shop;
        Tap(*shop.close);
        EXPECT_FALSE(shop.IsShown()) << c.shop;
        EXPECT_FALSE(Profile().pause) << c.shop;
    }
    EXPECT_FALSE(OutOfLives::wnd->IsShown());
    EXPECT_FALSE(BankShown());
}

TEST_F(ShopsTest, APurchaseAddsThePackAndTakesThePriceOrOpensTheCoinShop) {
    struct Case {
        int offer;
        int32_t gold;
        bool bought;
        int32_t goldAfter;
        int32_t added;
    };
    // Each offer is tried with enough coins and with one coin too few. The prices are 30, 120 and
    // 210 for 1, 5 and 10 pieces: 500 coins less 210 leave 290, while 209 buy nothing and stay
    // 209.
    const std::vector<Case> cases{
        {0, 30, true, 0, 1},     {0, 29, false, 29, 0},   {1, 120, true, 0, 5},
        {1, 119, false, 119, 0}, {2, 500, true, 290, 10}, {2, 209, false, 209, 0},
    };
    for (const PackShopCase& shopCase : PackShops()) {
        for (const Case& c : cases) {
            const std::string label = shopCase.shop + " offer " + std::to_string(c.offer) +
                                      " with " + std::to_string(c.gold);
            PackShop& shop = shopCase.window();
            Profile().gold = c.gold;
            // Starting from 2 and not 0 shows that a pack is added to the stock and does not
            // replace it: offer 1 must end at 7.
            Profile().*shopCase.stock = 2;
            Profile().needSave = false;
            shop.Show();
            // Cleared after Show, so the sound count below covers the click on the offer and what
            // follows from it.
            engine::AudioSystem::ClearRecord();

            // Clicked without a frame: the profile would take needSave at once.
            shop.buy[c.offer]->Click();
            EXPECT_EQ(Profile().gold, c.goldAfter) << label;
            EXPECT_EQ(Profile().*shopCase.stock, 2 + c.added) << label;
            EXPECT_EQ(Profile().needSave, c.bought) << label;
            EXPECT_EQ(shop.IsShown(), !c.bought) << label;
            EXPECT_EQ(BankShown(), !c.bought) << label;
            EXPECT_EQ(Profile().pause, !c.bought) << label;
            // A purchase clicks, and closing the shop clicks again.
            EXPECT_EQ(Sounds().size(), c.bought ? 2u : 1u) << label;
            // The coin shop lies over the pack shop and has to go first. After a purchase both are
            // already closed and neither line does anything.
            if (BankShown()) Tap(*Bank::wnd->close);
            if (shop.IsShown()) Tap(*shop.close);
        }
    }
}

TEST_F(ShopsTest, AStockAtTheLargestCountStaysThere) {
    for (const PackShopCase& shopCase : PackShops()) {
        Profile().gold = 500;
        // Three below the limit, the pack of 10 would overflow by 7. The count must stop at the
        // maximum, and the full price of 210 is still taken.
        Profile().*shopCase.stock = std::numeric_limits<int32_t>::max() - 3;
        shopCase.window().Show();
        shopCase.window().buy[2]->Click();
        EXPECT_EQ(Profile().*shopCase.stock, std::numeric_limits<int32_t>::max()) << shopCase.shop;
        EXPECT_EQ(Profile().gold, 290) << shopCase.shop;
    }
}

TEST_F(ShopsTest, ClosingTheCoinShopOverAShopLeavesTheGamePaused) {
    Profile().gold = 0;
    HintShop::wnd->Show();
    Tap(*HintShop::wnd->buy[0]);
    ASSERT_TRUE(BankShown());
    Tap(*Bank::wnd->close);
    // The shop beneath still holds the pause. The extra frames give a resume that comes late the
    // chance to show up before the checks.
    RunFrames(2);
    EXPECT_FALSE(BankShown());
    EXPECT_TRUE(HintShop::wnd->IsShown());
    EXPECT_TRUE(Profile().pause);
    Tap(*HintShop::wnd->close);
    EXPECT_FALSE(Profile().pause);
}

TEST_F(ShopsTest, TheCoinShopAloneResumesTheGameWhenClosed) {
    Bank::wnd->Show();
    EXPECT_TRUE(Profile().pause);
    // The pause has to last while frames run, not just at the moment of opening.
    RunFrames(5);
    EXPECT_TRUE(Profile().pause);
    Tap(*Bank::wnd->close);
    EXPECT_FALSE(BankShown());
    EXPECT_FALSE(Profile().pause);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
}

TEST_F(ShopsTest, ReviveGivesOneLifeBackForFiftyCoinsOrOpensTheCoinShop) {
    struct Case {
        int32_t gold;
        int32_t lives;
        int32_t goldAfter;
        int32_t livesAfter;
        bool revived;
    };
    const std::vector<Case> cases{
        {50, 3, 0, 2, true},
        {120, 3, 70, 2, true},
        {49, 3, 49, 3, false},
        {0, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.gold) + " coins";
        Profile().gold = c.gold;
        // depletedLifes counts lives used up, so a revive lowers it: 3 becomes 2.
        Profile().depletedLifes = c.lives;
        Profile().needSave = false;
        OutOfLives::wnd->Show([] {});
        // Click runs no frame, so needSave can still be read on the next line before the profile
        // takes it.
        OutOfLives::wnd->buy->Click();
        EXPECT_EQ(Profile().needSave, c.revived) << label;
        RunFrames(2);
        EXPECT_EQ(Profile().gold, c.goldAfter) << label;
        EXPECT_EQ(Profile().depletedLifes, c.livesAfter) << label;
        EXPECT_EQ(OutOfLives::wnd->IsShown(), !c.revived) << label;
        EXPECT_EQ(BankShown(), !c.revived) << label;
        EXPECT_EQ(Profile().pause, !c.revived) << label;
        if (!c.revived) {
            // Back from the coin shop, the revive window is still there and the game waits.
            Tap(*Bank::wnd->close);
            RunFrames(2);
            EXPECT_TRUE(OutOfLives::wnd->IsShown()) << label;
            EXPECT_TRUE(Profile().pause) << label;
            // Restart closes the revive window for the next case; the action given to Show above
            // is empty, so nothing else happens.
            Tap(*OutOfLives::wnd->restart);
        }
    }
}

TEST_F(ShopsTest, RestartClosesTheReviveWindowBeforeRunningTheRestartOnce) {
    std::vector<std::string> calls;
    // Records the window's state at the moment the action runs. A single "closed" therefore proves
    // both the order and that it ran once.
    auto restart = [&calls] { calls.push_back(OutOfLives::wnd->IsShown() ? "open" : "closed"); };
    // A second opening replaces the first restart action instead of adding to it.
    OutOfLives::wnd->Show(restart);
    OutOfLives::wnd->Show(restart);
    Tap(*OutOfLives::wnd->restart);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(Profile().pause);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
}

TEST_F(ShopsTest, NothingBehindAnOpenShopCanBePressed) {
    for (const PackShopCase& c : PackShops()) {
        c.window().Show();
        Tap(*behind);
        EXPECT_EQ(behindClicks, 0) << c.shop;
        // Closed before the next round, so that each shop has to block the press by itself.
        Tap(*c.window().close);
    }
    // No restart action is needed here, because the restart button is never pressed.
    OutOfLives::wnd->Show({});
    Tap(*behind);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(ShopsTest, TheBackdropDarkensWhenAShopOpens) {
    HintShop::wnd->Show();
    // Read before any frame has run, so the backdrop is still fully clear; the 70 frames then give
    // it time to darken.
    EXPECT_FLOAT_EQ(BackdropAlpha(*HintShop::wnd->gameObject), 0);
    RunFrames(70);
    EXPECT_GE(BackdropAlpha(*HintShop::wnd->gameObject), 0.6f);
}

} // namespace
