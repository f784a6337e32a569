// Feeds arbitrary bytes to the profile and settings readers: none may crash, hang or grow
// without bound, and whatever reads as a record must write and read back to the same bytes.
// The same bytes then go the game's whole way from the data folder: written as a profile and
// as the settings file, loaded as the game loads them at start. A profile loads with every
// value in the ranges the game keeps, the settings with volumes the mixer can play, and a file
// that does not load is kept aside whole.

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/content/Data.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileRanges.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/Settings.h"
#include "game/profile/SettingsData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Whether the bytes read as the record.
template <class Record> bool CheckRecord(std::span<const uint8_t> bytes) {
    const auto record = Record::FromBytes(bytes);
    if (!record) return false;
    const std::vector<uint8_t> written = record->ToBytes();
    const auto again = Record::FromBytes(written);
    if (!again || again->ToBytes() != written) std::abort();
    return true;
}

// A data folder of this process's own, in memory where the system has such a folder; it
// goes when the process ends.
const std::string& DataFolder() {
    static const std::string* folder = [] {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path path = (std::filesystem::is_directory(memory, error)
                                                ? memory
                                                : std::filesystem::temp_directory_path()) /
                                           ("huegrid-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(DataFolder()); });
        return new std::string(path); // outlives the static objects, for the exit handler
    }();
    return *folder;
}

void Place(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::vector<uint8_t>> Held(const std::string& path) {
    return engine::DataFile::Exists(path) ? engine::DataFile::ReadAll(path) : std::nullopt;
}

// Loaded, the file stays as it was; not loaded, it is kept aside whole and the slot is free.
void CheckKept(const std::string& path, bool loaded, std::span<const uint8_t> bytes) {
    const std::vector<uint8_t> original(bytes.begin(), bytes.end());
    const auto inPlace = Held(path);
    const auto aside = Held(path + ".damaged");
    if (loaded ? inPlace != original || aside : inPlace || aside != original) std::abort();
}

bool InRange(const game::Player& p) {
    const game::DataTypes::Volumes* volume = game::Data::volumes().Find(p.vol);
    int32_t score = 0;
    if (p.levels)
        for (const game::StringIntPair& record : *p.levels)
            if (record.count > 0)
                score = score > INT32_MAX - record.count ? INT32_MAX : score + record.count;
    return p.gold >= 0 && p.hints >= 0 && p.undos >= 0 && p.mistakes >= 0 && p.leveltime >= 0 &&
           p.depletedLifes >= 0 && p.depletedLifes <= game::ProfileRanges::maxDepletedLifes &&
           (p.vol == 0 || (volume && p.lvl >= 1 && p.lvl <= volume->count)) && p.score == score;
}

void LoadProfile(std::span<const uint8_t> bytes) {
    game::Player player;
    const std::string path = game::ProfileStore::FilePath(player.id);
    Place(path, bytes);
    const bool loaded = game::ProfileStore::LoadPlayer(player);
    if (loaded != game::PlayerData::FromBytes(bytes).has_value()) std::abort();
    CheckKept(path, loaded, bytes);
    if (!loaded) return;
    if (!InRange(player)) std::abort();
    // Mending is done once: a loaded profile is in range as it stands.
    game::PlayerData again = player;
    game::ProfileRanges::BringIntoRange(again);
    if (again.ToBytes() != static_cast<const game::PlayerData&>(player).ToBytes()) std::abort();
}

void LoadSettings(std::span<const uint8_t> bytes) {
    game::Settings settings;
    const std::string path = game::Settings::FilePath();
    Place(path, bytes);
    settings.Load();
    const bool loaded = game::SettingsData::FromBytes(bytes).has_value();
    CheckKept(path, loaded, bytes);
    // The volumes the sound plays at, whatever the file held.
    for (const auto group :
         {engine::AudioSystem::Group::Effects, engine::AudioSystem::Group::Music})
        if (!(engine::AudioSystem::GroupVolume(group) >= 0 &&
              engine::AudioSystem::GroupVolume(group) <= 1))
            std::abort();
}

void Clear(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink((path + ".damaged").c_str());
}

} // namespace

// Whether the bytes go the whole way from the data folder: every input that reads as a record
// does; of the others, whose way as a damaged file is the same whatever they hold, one in
// eight (chosen by their bytes, so that a run repeats), which keeps the fuzzer fast.
bool TakesTheFileWay(std::span<const uint8_t> bytes, bool readsAsARecord) {
    if (readsAsARecord) return true;
    uint32_t sum = 2166136261u; // FNV-1a
    for (const uint8_t byte : bytes)
        sum = (sum ^ byte) * 16777619u;
    return sum % 8 == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const bool profile = CheckRecord<game::PlayerData>(bytes);
    const bool settings = CheckRecord<game::SettingsData>(bytes);
    if (!TakesTheFileWay(bytes, profile || settings)) return 0;
    engine::Log::SetEcho(false); // every damaged file would say so
    engine::Assets::SetDataFolder(DataFolder());
    LoadProfile(bytes);
    LoadSettings(bytes);
    Clear(game::ProfileStore::FilePath(0));
    Clear(game::Settings::FilePath());
    return 0;
}
