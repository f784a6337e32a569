#include "game/profile/ProfileStore.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileRanges.h"
#include "game/profile/StoredFile.h"
#include "game/profile/TutorialProgress.h"

namespace game {

namespace ProfileStore {
namespace {

bool HasSlot(const Player& player) {
    return player.id >= 0 && player.id < slots;
}

void Write(const Player& player) {
    StoredFile::Write(FilePath(player.id), static_cast<const PlayerData&>(player).ToBytes());
}

} // namespace

std::string FilePath(int slot) {
    return engine::Assets::DataFolder() + "/profile" + std::to_string(slot) + ".dat";
}

std::optional<PlayerData> Read(int slot) {
    if (slot < 0 || slot >= slots) return std::nullopt;
    std::optional<PlayerData> record = StoredFile::Read<PlayerData>(FilePath(slot));
    if (!record) return std::nullopt;
    ProfileRanges::BringIntoRange(*record);
    record->score = PlayerData::ScoreOf(record->levels);
    return record;
}

bool LoadPlayer(Player& player) {
    std::optional<PlayerData> record = Read(player.id);
    if (!record) return false;
    static_cast<PlayerData&>(player) = std::move(*record);
    return true;
}

void SavePlayer(const Player& player) {
    if (!HasSlot(player)) return;
    if (player.tutorial == TutorialProgress::kFinished ||
        engine::DataFile::Exists(FilePath(player.id)))
        Write(player);
}

void CreatePlayerFile(const Player& player) {
    if (HasSlot(player)) Write(player);
}

bool DeleteSlot(int slot) {
    return slot >= 0 && slot < slots && StoredFile::Remove(FilePath(slot));
}

} // namespace ProfileStore

} // namespace game
