/*
 * Ties a player's id to one record file: loading reads it through StoredFile, brings the values
 * into range and only then hands them to the player, and saving sends the player's record part
 * back. A negative id means no slot, so nothing is read, written or deleted.
 */
#include "game/profile/ProfileStore.h"

#include "engine/assets/Assets.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileRanges.h"
#include "game/profile/StoredFile.h"

namespace game {

namespace ProfileStore {

std::string FilePath(int slot) {
    return engine::Assets::DataFolder() + "/profile" + std::to_string(slot) + ".dat";
}

bool LoadPlayer(Player& player) {
    if (player.id < 0) return false;
    std::optional<PlayerData> record = StoredFile::Read<PlayerData>(FilePath(player.id));
    if (!record) return false;
    ProfileRanges::BringIntoRange(*record);
    // A null array in the file keeps the board held; the lists read become the player's.
    if (!record->currentLevel) record->currentLevel = player.currentLevel;
    // Assigning through the base replaces the PlayerData part alone; members that Player itself
    // declares stay.
    static_cast<PlayerData&>(player) = std::move(*record);
    player.UpdateScore();
    return true;
}

void SavePlayer(const Player& player) {
    if (player.tutorial == -1) WritePlayer(player);
}

void WritePlayer(const Player& player) {
    if (player.id < 0) return;
    StoredFile::Write(FilePath(player.id), static_cast<const PlayerData&>(player).ToBytes());
}

bool DeletePlayerFile(const Player& player) {
    return player.id >= 0 && StoredFile::Remove(FilePath(player.id));
}

} // namespace ProfileStore

} // namespace game
