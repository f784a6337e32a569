/*
 * Checks what buying costs and shows: hints, a revive and the coin shop that opens when the coins
 * do not suffice. Most tests hold a WindowRun, set the player's values directly, open a window
 * through its static pointer and then click by script. The coin shop test instead starts from a
 * saved profile and opens everything by clicks. Results are read from the state dump, so the
 * script must run a few frames after a click before it is taken.
 */
#include "game/profile/Player.h"
#include "game/windows/HintShop.h"
#include "game/windows/OutOfLives.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

// The game screen after its fader has cleared, with the player holding these coins.
WindowRun GameWithCoins(int gold) {
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // WindowRun cannot do.
    WindowRun run({});
    EXPECT_EQ(run.Script("wait 2\n"), 0);
    Player::player->gold = gold;
    return run;
}

TEST(ShopsScenario, TheCheapestHintNeedsExactlyItsPrice) {
    struct Case {
        int gold;
        int goldAfter;
        int hintsAdded;
        bool shopShown;
        bool bankShown;
    };
    // At 30 coins the purchase takes them all, adds one hint and closes the shop. At 29 nothing is
    // taken or added, and the coin shop opens while the hint shop stays up behind it.
    const std::vector<Case> cases{{30, 0, 1, false, false}, {29, 29, 0, true, true}};
    for (const Case& c : cases) {
        WindowRun run = GameWithCoins(c.gold);
        // Read before the purchase, so the check holds whatever number of hints the profile starts
        // with.
        const int hints = Player::player->hints;
        HintShop::wnd->Show();
        ASSERT_EQ(run.Script("frames 2\nclick HintShop/buy/0\nframes 2\n"), 0) << c.gold;
        const auto dump = run.Dump();
        EXPECT_EQ(dump["player"]["gold"], c.goldAfter) << c.gold;
        EXPECT_EQ(dump["player"]["hints"], hints + c.hintsAdded) << c.gold;
        EXPECT_EQ(dump["windows"]["HintShop"]["shown"], c.shopShown) << c.gold;
        EXPECT_EQ(dump["windows"]["Bank"]["shown"], c.bankShown) << c.gold;
        // The pause must end with the shop: a finished purchase lets the game go on, a refused one
        // keeps it waiting.
        EXPECT_EQ(dump["player"]["pause"], c.shopShown) << c.gold;
    }
}

TEST(ShopsScenario, AReviveWithoutEnoughCoinsKeepsTheGamePausedAfterTheCoinShop) {
    // One coin short of the 50 a revive costs, so the purchase is refused at its very edge.
    WindowRun run = GameWithCoins(49);
    Player::player->depletedLifes = 3;
    OutOfLives::wnd->Show({});
    ASSERT_EQ(run.Script("frames 2\nclick OutOfLives/buy\nframes 2\nclick Bank/close\nwait 1\n"),
              0);
    const auto dump = run.Dump();
    EXPECT_EQ(dump["windows"]["Bank"]["shown"], false);
    EXPECT_EQ(dump["windows"]["OutOfLives"]["shown"], true);
    // Closing the coin shop must not lift the pause, because the window that asked for the revive
    // is still open.
    EXPECT_EQ(dump["player"]["pause"], true);
    EXPECT_EQ(dump["player"]["gold"], 49);
    EXPECT_EQ(dump["player"]["depletedLifes"], 3);
}

// The coin shop shows the coins held; it says that more are needed only when a purchase
// opened it.
TEST(ShopsScenario, TheCoinShopShowsTheCoinsHeldAndWhetherAPurchaseWantsMore) {
    struct Case {
        std::string open;
        bool shortage;
    };
    // The second case wants the 120 coin offer with only 47 held, so it is the refused purchase
    // that opens the coin shop.
    const std::vector<Case> cases{{"click UI/addCoins\n", false},
                                  {"click UI/hint\nwait 1\nclick HintShop/buy/1\n", true}};
    for (const Case& c : cases) {
        ScenarioOptions options;
        PlayerData profile = FinishedTutorialProfile();
        profile.gold = 47;
        // With no hints left, the hint button leads to the hint shop, which the second case relies
        // on.
        profile.hints = 0;
        options.profile = profile;
        const ScenarioResult run = RunScenario("wait 2.5\n" + c.open + "wait 1\n", options);
        ASSERT_EQ(run.status, 0) << c.open;
        const auto& bank = run.dump["windows"]["Bank"];
        EXPECT_TRUE(bank["shown"].get<bool>()) << c.open;
        EXPECT_EQ(bank["held"], "47") << c.open;
        EXPECT_EQ(bank["shortage"], c.shortage) << c.open;
    }
}

TEST(ShopsScenario, TheWindowsShowAmountsAndPricesInThePlayersLanguage) {
    struct Case {
        std::string lang;
        std::string close;
        std::string revive;
    };
    const std::vector<Case> cases{{"en", "Close", "Continue"}, {"ja", "閉じる", "続ける"}};
    for (const Case& c : cases) {
        WindowRun run({720, 1280, c.lang, ""});
        ASSERT_EQ(run.Script("wait 2\n"), 0);
        HintShop::wnd->Show();
        OutOfLives::wnd->Show({});
        ASSERT_EQ(run.Script("frames 2\n"), 0);
        const auto windows = run.Dump()["windows"];
        EXPECT_EQ(windows["HintShop"]["close"], std::vector<std::string>{c.close}) << c.lang;
        // The amounts and prices must read the same in both languages; only the words on the
        // buttons change.
        EXPECT_EQ(windows["HintShop"]["buy"][0], (std::vector<std::string>{"\u00d71", "30"}));
        EXPECT_EQ(windows["HintShop"]["buy"][1], (std::vector<std::string>{"\u00d75", "120"}));
        EXPECT_EQ(windows["HintShop"]["buy"][2], (std::vector<std::string>{"\u00d710", "210"}));
        EXPECT_EQ(windows["OutOfLives"]["buy"], (std::vector<std::string>{c.revive, "50"}));
    }
}

} // namespace
