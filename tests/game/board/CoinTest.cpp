#include "game/board/Coin.h"

#include "MarkingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <gtest/gtest.h>
#include <limits>

using namespace game;

namespace {

class Coins : public MarkingFixture {
protected:
    // Skips destroyed objects, so that a landed coin does not count while its object can still be
    // found in the scene.
    int Flying() const {
        std::vector<Coin*> coins;
        engine::Scene::Root().GetComponentsInChildren(coins);
        int live = 0;
        for (const Coin* c : coins)
            if (!c->gameObject->IsDestroyed()) ++live;
        return live;
    }
};

TEST_F(Coins, TenCoinsGiveTenGoldOneByOneAsTheyArrive) {
    Pavlon& b = Open({"rrrrrrrrrr", "rrrrrrrrrr"});
    Player& player = *Player::player;
    player.tutorial = -1;
    for (int x = 0; x < 10; ++x)
        b.puzzle.pages[0].At(x, 0).coin = true;
    const int gold = player.gold;
    Drag(0, 0, 9, 0);
    EXPECT_EQ(Flying(), 10);
    EXPECT_EQ(player.gold, gold); // nothing until a coin arrives
    for (int x = 0; x < 10; ++x)
        EXPECT_FALSE(b.puzzle.pages[0].At(x, 0).coin);
    int seen = gold;
    for (int frame = 0; frame < 600 && Flying() > 0; ++frame) {
        Frames(1);
        EXPECT_LE(player.gold - seen, 10);
        EXPECT_EQ(player.gold - gold, 10 - Flying());
        seen = player.gold;
    }
    EXPECT_EQ(player.gold, gold + 10);
}

TEST_F(Coins, GoldAtTheLargestCountStaysThere) {
    Pavlon& b = Open({"rr", "rr"});
    Player& player = *Player::player;
    player.tutorial = -1;
    player.gold = std::numeric_limits<int32_t>::max();
    b.puzzle.pages[0].At(0, 0).coin = true;
    Tap(0, 0);
    for (int frame = 0; frame < 600 && Flying() > 0; ++frame)
        Frames(1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(player.gold, std::numeric_limits<int32_t>::max());
}

TEST_F(Coins, DuringTheTutorialTheCoinStaysOnThePaintedCell) {
    Pavlon& b = Open({"rr", "rr"});
    Player& player = *Player::player;
    player.tutorial = 1;
    b.puzzle.pages[0].At(0, 0).coin = true;
    Tap(0, 0);
    EXPECT_TRUE(b.puzzle.pages[0].At(0, 0).coin);
    player.tutorial = -1;
    Tap(0, 0); // painted already: no second paint, no coin
    EXPECT_TRUE(b.puzzle.pages[0].At(0, 0).coin);
    EXPECT_EQ(Flying(), 0);
}

} // namespace
