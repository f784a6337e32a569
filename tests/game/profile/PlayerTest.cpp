#include "game/profile/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Platform::SetSystemLanguageOverride("en");
        // The scene owns the component; the fixture only keeps a plain pointer to it, which must
        // not be used after the reset in TearDown.
        player = engine::Scene::Root().AddChild("Player")->AddComponent<Player>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Platform::SetSystemLanguageOverride("");
    }
    Player* player = nullptr;
};

TEST_F(PlayerTest, DefaultsOfANewProfile) {
    // No frame has run yet, so the component has to register itself while it is being added.
    ASSERT_EQ(Player::player, player);
    EXPECT_EQ(player->gold, 100);
    EXPECT_EQ(player->hints, 5);
    EXPECT_EQ(player->undos, 5);
    EXPECT_EQ(player->cover, 5);
    EXPECT_EQ(player->tutorial, 0);
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(player->hard, 0);
    EXPECT_EQ(player->vol, 0);
    EXPECT_EQ(player->lvl, 0);
    EXPECT_EQ(player->name, "player");
    EXPECT_EQ(player->id, 0);
    EXPECT_TRUE(player->levels && player->levels->empty());
    EXPECT_TRUE(player->settings && player->settings->empty());
    EXPECT_EQ(player->lang, "en");
}

// A fresh profile owns nothing of the one held before; only the flags of the run stay.
TEST_F(PlayerTest, DefaultsLeaveNothingOfTheProfileHeldButTheFlagsOfTheRun) {
    player->currentLevel = std::make_shared<std::vector<int32_t>>(4, 1);
    player->completeColors = std::make_shared<std::vector<int32_t>>(1, 0);
    player->sfx = 2;
    player->depletedLifes = 2;
    player->orvane = player->pause = player->menu = player->levelComplete = player->needSave = true;
    player->mistakes = 3;
    player->leveltime = 40;
    player->clr = 2;
    player->stars = 100;
    player->levels->push_back({"1_1", 3, 20, 0});
    player->Defaults();
    EXPECT_EQ(player->currentLevel, nullptr);
    EXPECT_EQ(player->completeColors, nullptr);
    EXPECT_EQ(player->sfx, 0);
    EXPECT_EQ(player->depletedLifes, 0);
    EXPECT_FALSE(player->orvane);
    EXPECT_EQ(player->mistakes, 0);
    EXPECT_EQ(player->leveltime, 0);
    EXPECT_EQ(player->clr, 0);
    EXPECT_EQ(player->stars, 0);
    EXPECT_TRUE(player->levels->empty());
    EXPECT_TRUE(player->pause && player->menu && player->levelComplete && player->needSave);
}

TEST(PlayerLanguage, SystemLanguageToProfileCode) {
    // Two codes differ from the system's own: zh becomes ch and ja becomes jp. Korean, Italian and
    // an empty language fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh", "ch"}, {"fr", "fr"}, {"de", "de"}, {"ja", "jp"}, {"pt", "pt"},
        {"es", "es"}, {"en", "en"}, {"ko", "en"}, {"it", "en"}, {"", "en"}};
    for (const auto& [system, code] : cases)
        EXPECT_EQ(Player::LanguageCodeFor(system), code) << system;
}

TEST_F(PlayerTest, ASecondRecordRemovesItself) {
    engine::GameObject* copy = engine::Scene::Root().AddChild("Player");
    copy->AddComponent<Player>();
    EXPECT_EQ(Player::player, player);
    // The whole game object goes, not just the second component, and the first player stays
    // registered.
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(PlayerTest, LevelRecordsAndScore) {
    EXPECT_EQ(player->GetLevelStars("3_1"), -1);
    player->UnlockLevel("3_1");
    EXPECT_EQ(player->GetLevelStars("3_1"), -1);
    EXPECT_EQ(player->score, 0);

    player->LevelComplete("3_1", 2, 61, 1);
    EXPECT_TRUE(player->levelComplete);
    // Unlocking a level and then finishing it leaves one record, not two.
    EXPECT_EQ(player->levels->size(), 1u);
    EXPECT_EQ(player->score, 2);

    // A weaker replay keeps the better star count of 2, yet its mistakes replace the earlier 1
    // although they are worse.
    const StringIntPair& again = player->LevelComplete("3_1", 1, 40, 2);
    EXPECT_EQ(again.count, 2);
    EXPECT_EQ(again.time, 40);
    EXPECT_EQ(again.mistakes, 2);
    EXPECT_EQ(player->score, 2);

    player->LevelComplete("3_1", 3, 30, 0);
    // The score follows the improved record from 2 to 3; the new stars are not added on top to
    // make 5.
    EXPECT_EQ(player->score, 3);

    player->LevelComplete("3_2", 0, 10, 5);
    EXPECT_EQ(player->GetLevelStars("3_2"), 0);
    EXPECT_EQ(player->score, 3);
    // The pointer leads into the levels vector, so adding a level may leave it dangling.
    EXPECT_EQ(player->GetLevelStats("3_2"), &player->levels->back()); // the record itself
    EXPECT_EQ(player->GetLevelStars("3_10"), -1);                     // ids compare exactly
}

TEST_F(PlayerTest, ScoreCountsOnlyPositiveRecords) {
    *player->levels = {{"1_1", -1, 0, 0}, {"1_2", 0, 5, 3}, {"1_3", 3, 5, 0}, {"1_4", 1, 5, 2}};
    player->UpdateScore();
    // The records with -1 and 0 add nothing, leaving 3 + 1.
    EXPECT_EQ(player->score, 4);
}

} // namespace
