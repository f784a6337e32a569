#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/SaveProblems.h"
#include "game/profile/Settings.h"
#include "game/profile/SettingsData.h"
#include "game/profile/StoredFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <random>

using namespace game;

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
        StoredFile::StartRun();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::DataFile::SetWritesWait(false);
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
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool LogSays(const std::string& words) {
        for (const std::string& line : engine::Log::Recent())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }
    std::string Slot(int n) const { return folder + "/profile" + std::to_string(n) + ".dat"; }
    void WriteRecord(int slot, const PlayerData& record) const {
        ASSERT_TRUE(engine::DataFile::WriteAtomically(Slot(slot), record.ToBytes()));
    }

    // Level 1_2 must be one that the level table knows. Otherwise loading would set mistakes and
    // depletedLifes to 0, and the range checks that use this record could not see their own
    // results.
    static PlayerData FinishedRecord() {
        PlayerData record;
        record.tutorial = -1;
        record.vol = 1;
        record.lvl = 2;
        record.name = "player";
        record.lang = "en";
        return record;
    }

    std::string folder;
};

TEST_F(ProfileFiles, AFirstRunFindsNoFilesAndKeepsTheDefaults) {
    Player& player = NewPlayer();
    // With no file to read, Load reports false and the defaults stay in place.
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(player.gold, 100);
    Settings& settings = NewSettings();
    EXPECT_EQ(settings.profile, -1);
    EXPECT_FLOAT_EQ(settings.sound, 1.0f);
    EXPECT_FLOAT_EQ(settings.music, 0.3f);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_FALSE(settings.customcursor);
}

TEST_F(ProfileFiles, AProfileIsWrittenOnceItsTutorialIsFinishedOrItHasAFile) {
    Player& player = NewPlayer();
    player.tutorial = 3;
    player.Save();
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    player.tutorial = -1;
    player.gold = 77;
    player.Save();
    ASSERT_TRUE(std::filesystem::exists(Slot(0)));
    // A profile the menus made has its file from the start: its changes are kept at once.
    player.Create(1, "Chloe");
    player.lang = "fr";
    player.Save();
    ASSERT_TRUE(player.LoadSlot(1));
    EXPECT_EQ(player.name, "Chloe");
    EXPECT_EQ(player.lang, "fr");
    EXPECT_EQ(player.tutorial, 0);
    player.id = 0;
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
    // The frame performs the save and lowers the flag.
    Frame();
    EXPECT_TRUE(std::filesystem::exists(Slot(0)));
    EXPECT_FALSE(player.needSave);
    // With the file gone, a second write in the next frame would show up as a new file.
    std::filesystem::remove(Slot(0));
    Frame();
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
}

// Changes the record in its Update, which runs after the record's own.
class LateChange : public engine::Cloneable<LateChange> {
public:
    int32_t gold = -1;
    void Update() override {
        if (gold < 0) return;
        Player::player->gold = gold;
        Player::player->needSave = true;
        gold = -1;
    }
};

TEST_F(ProfileFiles, AChangeIsWrittenAtTheEndOfItsFrame) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    auto* late = engine::Scene::Root().AddChild("Late")->AddComponent<LateChange>();
    Frame(); // its first-active step
    late->gold = 41;
    Frame();
    EXPECT_FALSE(player.needSave);
    player.gold = 0;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.gold, 41);
}

// A browser copies the data folder a moment after a change: the record's write waits for that
// copy, so that a drag that marks a row writes once; a read of the folder still sees it.
TEST_F(ProfileFiles, WhereWritesWaitTheRecordIsWrittenWhenTheHostCopies) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    auto* late = engine::Scene::Root().AddChild("Late")->AddComponent<LateChange>();
    Frame(); // its first-active step
    engine::DataFile::SetWritesWait(true);
    late->gold = 41;
    Frame();
    EXPECT_TRUE(player.needSave);
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    engine::DataFile::WriteWaiting();
    EXPECT_FALSE(player.needSave);
    ASSERT_TRUE(ProfileStore::Read(0));
    EXPECT_EQ(ProfileStore::Read(0)->gold, 41);

    late->gold = 42;
    Frame();
    EXPECT_EQ(ProfileStore::Read(0)->gold, 42) << "reading the folder writes what waits first";
    late->gold = 43;
    Frame();
    engine::Engine::Reset();
    engine::DataFile::SetWritesWait(false);
    const auto bytes = engine::DataFile::ReadAll(Slot(0));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(PlayerData::FromBytes(*bytes)->gold, 43) << "a record that goes writes first";
}

TEST_F(ProfileFiles, APauseAndAQuitWriteWhatIsPending) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    const auto stored = [&] {
        const auto bytes = engine::DataFile::ReadAll(Slot(0));
        return bytes ? PlayerData::FromBytes(*bytes)->gold : -1;
    };
    player.gold = 8;
    player.needSave = true;
    engine::Engine::ApplicationPause(false); // coming back writes nothing
    EXPECT_EQ(stored(), -1);
    engine::Engine::ApplicationPause(true);
    EXPECT_EQ(stored(), 8);
    player.gold = 9;
    player.needSave = true;
    engine::Engine::ApplicationQuit();
    EXPECT_EQ(stored(), 9);
    EXPECT_FALSE(player.needSave);
}

TEST_F(ProfileFiles, AProfileGivingWayToAnotherWritesItsChangeFirst) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    player.gold = 50;
    player.needSave = true;
    EXPECT_FALSE(player.LoadSlot(1));
    EXPECT_EQ(player.id, 1);
    EXPECT_EQ(player.gold, 100) << "a slot without a profile gives a fresh record";
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
    ASSERT_TRUE(player.LoadSlot(0));
    EXPECT_EQ(player.gold, 50);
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
    player.needSave = true;
    player.DeleteProfile();
    EXPECT_FALSE(std::filesystem::exists(Slot(2)));
    EXPECT_TRUE(std::filesystem::exists(Slot(1)));
    EXPECT_EQ(player.gold, 100);
    // The fresh record belongs to no slot: no change of it lands in another profile's file.
    EXPECT_EQ(player.id, -1);
    EXPECT_FALSE(player.needSave);
    player.tutorial = -1;
    player.Save();
    for (int slot : {0, 2})
        EXPECT_FALSE(std::filesystem::exists(Slot(slot))) << slot;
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

    // The board of the profile held before is no board of this one.
    player.currentLevel = std::make_shared<std::vector<int32_t>>(6, 1);
    player.completeColors = std::make_shared<std::vector<int32_t>>(1, 0);
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.currentLevel, nullptr);
    EXPECT_EQ(player.completeColors, nullptr);
}

TEST_F(ProfileFiles, SavingAndLoadingKeepsNullAndEmptyLists) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    player.vol = 1;
    player.lvl = 2;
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
    // The bytes must be in place before the player is made, because its first frame is what reads
    // them and moves the file aside.
    std::ofstream(Slot(0), std::ios::binary) << "not a profile at all";
    Player& player = NewPlayer();
    EXPECT_EQ(player.gold, 100);
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    EXPECT_TRUE(std::filesystem::exists(Slot(0) + ".damaged"));

    // A record of another class is no profile either.
    WriteRecord(0, PlayerData{});
    ASSERT_TRUE(engine::DataFile::WriteAtomically(Slot(1), SettingsData{}.ToBytes()));
    player.id = 1;
    // A refused load must leave the player as it was, so the 12 has to survive.
    player.gold = 12;
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(player.gold, 12);
    EXPECT_TRUE(std::filesystem::exists(Slot(1) + ".damaged"));
}

TEST_F(ProfileFiles, EveryDamagedProfileIsKeptUnderANameOfItsOwn) {
    std::filesystem::create_directory(Slot(0) + ".damaged"); // in the way of the first name
    std::ofstream(Slot(0), std::ios::binary) << "first damage";
    engine::Log::ClearRecent();
    Player& player = NewPlayer();
    EXPECT_EQ(Contents(Slot(0) + ".damaged-2"), "first damage");
    EXPECT_TRUE(LogSays("kept as " + Slot(0) + ".damaged-2"));

    player.tutorial = -1;
    player.Save(); // the slot is free again
    std::ofstream(Slot(0), std::ios::binary) << "second damage";
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(Contents(Slot(0) + ".damaged-2"), "first damage");
    EXPECT_EQ(Contents(Slot(0) + ".damaged-3"), "second damage");
    EXPECT_EQ(SaveProblems::Untold(), SaveProblems::Kind::DamagedAside) << "the player is told";
}

TEST_F(ProfileFiles, ADamagedProfileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // Every name a damaged file could take is held by an earlier one.
    for (int copy = 1; copy <= 1000; ++copy)
        std::ofstream(Slot(0) + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : ""))
            << "earlier";
    std::ofstream(Slot(0), std::ios::binary) << "damaged";
    engine::Log::ClearRecent();
    Player& player = NewPlayer();
    EXPECT_EQ(player.gold, 100);
    EXPECT_TRUE(LogSays("could not be moved aside"));
    EXPECT_FALSE(LogSays("kept as"));
    EXPECT_EQ(SaveProblems::Untold(), SaveProblems::Kind::DamagedKept);

    player.tutorial = -1;
    player.gold = 5;
    player.Save();
    player.needSave = true;
    Frame();
    EXPECT_EQ(Contents(Slot(0)), "damaged");
    EXPECT_EQ(Contents(Slot(0) + ".damaged"), "earlier");

    // Another slot saves as ever; deleting the damaged profile frees its slot.
    player.id = 1;
    player.Save();
    EXPECT_TRUE(std::filesystem::exists(Slot(1)));
    player.id = 0;
    player.DeleteProfile();
    player.id = 0;
    player.tutorial = -1;
    player.gold = 6;
    player.Save();
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.gold, 6);
}

TEST_F(ProfileFiles, AFailedSaveIsReportedOnceARunAndTheNextSaveTriesAgain) {
    Player& player = NewPlayer();
    player.tutorial = -1;
    player.Save();
    EXPECT_FALSE(SaveProblems::Untold()) << "nothing to tell while saves succeed";

    std::filesystem::remove_all(folder);
    // A plain file under the folder's name makes every write inside it fail, without relying on
    // file permissions.
    std::ofstream(folder) << "a file where the data folder was";
    player.gold = 7;
    player.Save();
    EXPECT_TRUE(LogSays("could not save " + Slot(0)));
    ASSERT_EQ(SaveProblems::Untold(), SaveProblems::Kind::NotSaved);
    // Marks this kind of problem as told. The save after it fails too but must not raise the
    // message a second time.
    SaveProblems::Told(SaveProblems::Kind::NotSaved);
    player.Save();
    EXPECT_FALSE(SaveProblems::Untold()) << "told once a run";

    std::filesystem::remove(folder);
    std::filesystem::create_directories(folder);
    // The failed saves left the player's values alone, so this one still writes the 7 gold.
    player.Save();
    player.gold = 0;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.gold, 7);
    EXPECT_FALSE(SaveProblems::Untold());
}

TEST_F(ProfileFiles, ANewRunRemovesTheLeftoversOfCutShortSaves) {
    // Each leftover is the name of a profile or settings file followed by a dot and six letters or
    // digits. The files to keep each miss part of that: one has no ending, .damaged has seven
    // letters, and notes.dat is neither a profile nor the settings.
    const std::vector<std::string> leftovers = {Slot(0) + ".Ab12Cd", Slot(4) + ".ZZZZZZ",
                                                folder + "/settings.dat.q1w2e3"};
    const std::vector<std::string> others = {Slot(0), Slot(0) + ".damaged",
                                             folder + "/notes.dat.Ab12Cd"};
    for (const std::string& file : leftovers)
        std::ofstream(file) << "cut short";
    for (const std::string& file : others)
        std::ofstream(file) << "kept";
    // SetUp has already started a run, but before these files existed, so another start is needed
    // to clear them.
    StoredFile::StartRun();
    for (const std::string& file : leftovers)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const std::string& file : others)
        EXPECT_EQ(Contents(file), "kept") << file;
}

TEST_F(ProfileFiles, CountsAndLivesFromAFileAreBroughtIntoRange) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    struct Case {
        // The same member pointer serves the stored record and the loaded Player, which works
        // because Player derives from PlayerData.
        int32_t PlayerData::*field;
        const char* name;
        int32_t stored;
        int32_t loaded;
    };
    // The counts have a floor of 0 and no lower ceiling than the type's own, so the largest value
    // passes unchanged. Lives used up are held between 0 and 3: 100 becomes 3, -4 becomes 0 and 2
    // stays.
    const std::vector<Case> cases = {
        {&PlayerData::gold, "gold", -5, 0},
        {&PlayerData::gold, "gold", most, most},
        {&PlayerData::hints, "hints", -1, 0},
        {&PlayerData::undos, "undos", least, 0},
        {&PlayerData::mistakes, "mistakes", -2, 0},
        {&PlayerData::mistakes, "mistakes", most, most},
        {&PlayerData::leveltime, "leveltime", -9, 0},
        {&PlayerData::depletedLifes, "depletedLifes", 100, 3},
        {&PlayerData::depletedLifes, "depletedLifes", -4, 0},
        {&PlayerData::depletedLifes, "depletedLifes", 2, 2},
    };
    Player& player = NewPlayer();
    for (const Case& c : cases) {
        PlayerData record = FinishedRecord();
        record.*c.field = c.stored;
        WriteRecord(0, record);
        ASSERT_TRUE(player.Load());
        EXPECT_EQ(player.*c.field, c.loaded) << c.name << " " << c.stored;
    }
}

TEST_F(ProfileFiles, ALevelThatIsNotInTheTableGivesWayToTheFirstLevel) {
    struct Case {
        int32_t vol, lvl;
        bool kept;
    };
    const std::vector<Case> cases = {{1, 1, true},  {1000, 1, true}, {77, 3, false},
                                     {1, 0, false}, {1, 999, false}, {-1, 1, false},
                                     {0, 0, false}}; // volume 0 is no level: no board
    Player& player = NewPlayer();
    for (const Case& c : cases) {
        PlayerData record = FinishedRecord();
        record.vol = c.vol;
        record.lvl = c.lvl;
        record.clr = 2;
        record.mistakes = 1;
        record.depletedLifes = 1;
        record.currentLevel = std::make_shared<std::vector<int32_t>>(300, 1);
        WriteRecord(0, record);
        ASSERT_TRUE(player.Load());
        const std::string label = std::to_string(c.vol) + "_" + std::to_string(c.lvl);
        EXPECT_EQ(player.vol, c.kept ? c.vol : 0) << label;
        EXPECT_EQ(player.lvl, c.kept ? c.lvl : 0) << label;
        EXPECT_EQ(player.currentLevel ? player.currentLevel->size() : 0u, c.kept ? 300u : 0u)
            << label;
        EXPECT_EQ(player.mistakes, c.kept ? 1 : 0) << label;
        EXPECT_EQ(player.depletedLifes, c.kept ? 1 : 0) << label;
    }
}

// Every tutorial value a file may hold gives a tutorial the game can finish: one that runs
// from its first step on a fresh first level, or one that is over.
TEST_F(ProfileFiles, EveryTutorialValueLoadsAsOneTheGameCanFinish) {
    struct Level {
        int32_t vol, lvl;
        bool orvane;
        bool tutorialsOwn; // the first level of the profile's game, or none yet
    };
    const std::vector<Level> levels = {{0, 0, false, true},   {1, 1, false, true},
                                       {1000, 1, true, true}, {1, 2, false, false},
                                       {5, 3, false, false},  {1, 1, true, false}};
    Player& player = NewPlayer();
    for (const int32_t value : {-5, -1, 0, 1, 3, 7, 8, 9, 100}) {
        for (const Level& level : levels) {
            PlayerData record = FinishedRecord();
            record.tutorial = value;
            record.vol = level.vol;
            record.lvl = level.lvl;
            record.orvane = level.orvane;
            record.currentLevel = std::make_shared<std::vector<int32_t>>(300, 1);
            record.clr = 1;
            WriteRecord(0, record);
            ASSERT_TRUE(player.Load());
            const bool runs = value >= 0 && value <= 8 && level.tutorialsOwn;
            const std::string label = std::to_string(value) + " on " + std::to_string(level.vol) +
                                      "_" + std::to_string(level.lvl);
            EXPECT_EQ(player.tutorial, runs ? 0 : -1) << label;
            EXPECT_EQ(player.vol, level.vol) << label;
            // A tutorial begins on a fresh board; a finished one keeps the board it was on.
            const bool boardKept = !runs && level.vol != 0;
            EXPECT_EQ(player.currentLevel != nullptr, boardKept) << label;
            EXPECT_EQ(player.clr, boardKept ? 1 : 0) << label;
        }
    }
}

TEST_F(ProfileFiles, TheScoreOfHugeStarCountsStopsAtTheLargestCount) {
    PlayerData record = FinishedRecord();
    record.levels = std::make_shared<std::vector<StringIntPair>>(std::vector<StringIntPair>{
        {"1_1", std::numeric_limits<int32_t>::max(), 1, 0}, {"1_2", 3, 1, 0}});
    WriteRecord(0, record);
    Player& player = NewPlayer();
    // Adding the 3 stars of the second level to the largest 32-bit value would overflow, so the
    // sum has to stop there.
    EXPECT_EQ(player.score, std::numeric_limits<int32_t>::max());
}

TEST_F(ProfileFiles, TheDisplayOptionsNeverSurviveARestart) {
    SettingsData stored;
    stored.profile = 3;
    stored.sound = 0.25f;
    stored.music = 0.5f;
    // Both display options are stored as the opposite of what is expected after loading, so a
    // value taken from the file would show.
    stored.fullscreen = false;
    stored.customcursor = true;
    stored.levelsPlayed = 9;
    stored.appRated = true;
    // This needs more than 32 bits, so it also shows that the time is not shortened on its way
    // through the file.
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
    // Reads the file directly instead of through the component, so the check sees what Save wrote
    // and not what is still in memory.
    const auto reread = SettingsData::FromBytes(*engine::DataFile::ReadAll(Settings::FilePath()));
    ASSERT_TRUE(reread);
    EXPECT_FLOAT_EQ(reread->sound, 0.75f);
}

TEST_F(ProfileFiles, AFileFarLargerThanAnySavedFileIsKeptAsideUnread) {
    // Whole records, but of a size no game writes: a name of 5 MB.
    PlayerData huge = FinishedRecord();
    huge.name = std::string(5u << 20, 'n');
    WriteRecord(0, huge);
    SettingsData hugeSettings;
    hugeSettings.profile = 2;
    const std::vector<uint8_t> settingsBytes = hugeSettings.ToBytes();
    std::ofstream(Settings::FilePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(settingsBytes.data()),
               static_cast<std::streamsize>(settingsBytes.size()));
    std::filesystem::resize_file(Settings::FilePath(), 5u << 20); // zeros after the record
    engine::Log::ClearRecent();

    Player& player = NewPlayer();
    EXPECT_LT(player.name.value_or("").size(), 100u) << "a fresh profile";
    EXPECT_FALSE(std::filesystem::exists(Slot(0)));
    EXPECT_EQ(std::filesystem::file_size(Slot(0) + ".damaged"), huge.ToBytes().size());
    EXPECT_TRUE(LogSays(Slot(0) + " holds "));
    EXPECT_TRUE(LogSays("kept as " + Slot(0) + ".damaged"));
    const Settings& settings = NewSettings();
    EXPECT_EQ(settings.profile, -1);
    EXPECT_EQ(std::filesystem::file_size(Settings::FilePath() + ".damaged"), 5u << 20);
    EXPECT_EQ(SaveProblems::Untold(), SaveProblems::Kind::DamagedAside);

    // Just below the bound a file is read as ever.
    PlayerData large = FinishedRecord();
    large.name = std::string(StoredFile::maxFileBytes - 4096, 'n');
    WriteRecord(1, large);
    player.id = 1;
    ASSERT_TRUE(player.Load());
    EXPECT_EQ(player.name->size(), large.name->size());
}

TEST_F(ProfileFiles, AFolderInTheProfilesPlaceIsToldAndNeverWrittenOver) {
    std::filesystem::create_directories(Slot(0) + "/inside");
    engine::Log::ClearRecent();
    Player& player = NewPlayer();
    EXPECT_EQ(player.gold, 100);
    EXPECT_TRUE(LogSays(Slot(0) + " is not a file"));
    ASSERT_EQ(SaveProblems::Untold(), SaveProblems::Kind::NotAFile);
    SaveProblems::Told(SaveProblems::Kind::NotAFile);

    player.tutorial = -1;
    player.Save();
    EXPECT_FALSE(player.Load());
    EXPECT_TRUE(std::filesystem::is_directory(Slot(0) + "/inside"));
    EXPECT_FALSE(SaveProblems::Untold()) << "no second message for the same problem";
    EXPECT_EQ(std::count_if(engine::Log::Recent().begin(), engine::Log::Recent().end(),
                            [](const std::string& line) {
                                return line.find("is not a file") != std::string::npos;
                            }),
              1)
        << "nor a second line in the log";
}

TEST_F(ProfileFiles, AVolumeThatIsNoNumberPlaysAtTheDefaultOne) {
    SettingsData stored;
    stored.sound = std::numeric_limits<float>::quiet_NaN();
    stored.music = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(engine::DataFile::WriteAtomically(Settings::FilePath(), stored.ToBytes()));
    const Settings& settings = NewSettings();
    EXPECT_FLOAT_EQ(settings.sound, 1.0f);
    EXPECT_FLOAT_EQ(settings.music, 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioSystem::GroupVolume(engine::AudioSystem::Group::Music), 0.3f);
}

} // namespace
