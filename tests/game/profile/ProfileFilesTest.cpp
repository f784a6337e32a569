#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/Settings.h"
#include "game/profile/SettingsData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Platform::SetSystemLanguageOverride("en");
        std::mt19937 name{std::random_device{}()};
        folder = (std::filesystem::temp_directory_path() /
                  ("huegrid-profiles-" + std::to_string(name())))
                     .string();
        engine::Assets::SetDataFolder(folder);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(folder);
    }
    Player& NewPlayer() {
        Player* p = engine::Scene::Root().AddChild("Player")->AddComponent<Player>();
        engine::Engine::RunFrame(1.0f / 60, nullptr); // its first-active step
        return *p;
    }
    Settings& NewSettings() {
        return *engine::Scene::Root().AddChild("Settings")->AddComponent<Settings>();
    }
    static void Frame() { engine::Engine::RunFrame(1.0f / 60, nullptr); }
    std::string Slot(int n) const { return folder + "/profile" + std::to_string(n) + ".dat"; }
    void WriteRecord(int slot, const PlayerData& record) const {
        ASSERT_TRUE(engine::DataFile::WriteAtomically(Slot(slot), record.ToBytes()));
    }

    std::string folder;
};

TEST_F(ProfileFiles, AFirstRunFindsNoFilesAndKeepsTheDefaults) {
    Player& player = NewPlayer();
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(player.gold, 100);
    Settings& settings = NewSettings();
    EXPECT_EQ(settings.profile, -1);
    EXPECT_FLOAT_EQ(settings.sound, 1.0f);
    EXPECT_FLOAT_EQ(settings.music, 0.3f);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_FALSE(settings.customcursor);
}

TEST_F(ProfileFiles, AProfileIsWrittenOnlyOnceItsTutorialIsFinished) {
    Player& player = NewPlayer();
    player.tutorial = 3;
    player.Save();
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    player.tutorial = -1;
    player.gold = 77;
    player.Save();
    ASSERT_TRUE(std::filesystem::exists(Slot(0)));
    player.id = -1;
    player.gold = 5;
    player.Save();
    EXPECT_FALSE(std::filesystem::exists(folder + "/profile-1.dat"));

    player.id = 0;
    player.gold = 0;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.gold, 77);
}

TEST_F(ProfileFiles, ADeferredSaveWritesOnceHoweverOftenItIsAsked) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    player.needSave = true;
    player.needSave = true;
    player.needSave = true;
    Frame();
    EXPECT_TRUE(std::filesystem::exists(Slot(0)));
    EXPECT_FALSE(player.needSave);
    std::filesystem::remove(Slot(0));
    Frame();
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
}

TEST_F(ProfileFiles, DeletingAProfileRemovesOnlyItsOwnFile) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    for (int slot : {1, 2}) {
        player.id = slot;
        player.Save();
    }
    player.id = 2;
    player.gold = 3;
    player.DeleteProfile();
    EXPECT_FALSE(std::filesystem::exists(Slot(2)));
    EXPECT_TRUE(std::filesystem::exists(Slot(1)));
    EXPECT_EQ(player.id, 0);
    EXPECT_EQ(player.gold, 100);
    player.id = 2;
    EXPECT_FALSE(player.Load());
}

TEST_F(ProfileFiles, ReadingCopiesTheRecordAsStored) {
    PlayerData record;
    record.tutorial = -1;
    record.name = "ゆき";
    record.lang = "jp";
    record.score = 999; // recomputed from the levels
    record.levels = std::make_shared<std::vector<StringIntPair>>(
        std::vector<StringIntPair>{{"1_1", 3, 20, 0}, {"1_2", -1, 0, 0}, {"1_3", 2, 30, 1}});
    record.completeColors = nullptr;
    record.currentLevel = nullptr;
    WriteRecord(0, record);

    Player& player = NewPlayer(); // loads slot 0 on its way in
    EXPECT_EQ(player.name, "ゆき");
    EXPECT_EQ(player.score, 5);
    EXPECT_EQ(player.completeColors, nullptr);

    const auto held = std::make_shared<std::vector<int32_t>>(6, 1);
    player.currentLevel = held;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.currentLevel, held); // a null array in the file keeps the one held
}

TEST_F(ProfileFiles, SavingAndLoadingKeepsNullAndEmptyLists) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    player.completeColors = nullptr;
    player.currentLevel = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1, -2, 3});
    player.Save();
    player.completeColors = std::make_shared<std::vector<int32_t>>(1, 4);
    player.currentLevel = nullptr;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.completeColors, nullptr);
    ASSERT_NE(player.currentLevel, nullptr);
    EXPECT_EQ(*player.currentLevel, (std::vector<int32_t>{0, 1, -2, 3}));
    EXPECT_TRUE(player.levels && player.levels->empty());
}

TEST_F(ProfileFiles, ADamagedProfileLoadsAsMissingAndIsKeptAside) {
    std::ofstream(Slot(0), std::ios::binary) << "not a profile at all";
    Player& player = NewPlayer();
    EXPECT_EQ(player.gold, 100);
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    EXPECT_TRUE(std::filesystem::exists(Slot(0) + ".damaged"));

    // A record of another class is no profile either.
    WriteRecord(0, PlayerData{});
    ASSERT_TRUE(engine::DataFile::WriteAtomically(Slot(1), SettingsData{}.ToBytes()));
    player.id = 1;
    player.gold = 12;
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(player.gold, 12);
    EXPECT_TRUE(std::filesystem::exists(Slot(1) + ".damaged"));
}

TEST_F(ProfileFiles, TheDisplayOptionsNeverSurviveARestart) {
    SettingsData stored;
    stored.profile = 3;
    stored.sound = 0.25f;
    stored.music = 0.5f;
    stored.fullscreen = false;
    stored.customcursor = true;
    stored.levelsPlayed = 9;
    stored.appRated = true;
    stored.lastAppRateTime = 1234567890123;
    ASSERT_TRUE(engine::DataFile::WriteAtomically(Settings::FilePath(), stored.ToBytes()));
    Settings& settings = NewSettings();
    EXPECT_EQ(settings.profile, 3);
    EXPECT_FLOAT_EQ(settings.sound, 0.25f);
    EXPECT_FLOAT_EQ(settings.music, 0.5f);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_FALSE(settings.customcursor);
    EXPECT_EQ(settings.levelsPlayed, 9);
    EXPECT_TRUE(settings.appRated);
    EXPECT_EQ(settings.lastAppRateTime, 1234567890123);

    settings.sound = 0.75f;
    settings.Save();
    const auto reread = SettingsData::FromBytes(*engine::DataFile::ReadAll(Settings::FilePath()));
    ASSERT_TRUE(reread);
    EXPECT_FLOAT_EQ(reread->sound, 0.75f);
}

} // namespace
