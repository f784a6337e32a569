#pragma once

#include "game/profile/PlayerData.h"

#include <optional>
#include <string>

namespace game {

class Player;

// Reads and writes the profile file of the player's slot in the persistent data folder.
namespace ProfileStore {

inline constexpr int slots = 5;

std::string FilePath(int slot);
// The profile stored in a slot, with its values brought into range and its score counted;
// nothing when there is no readable file. A damaged file is moved aside so that no later save
// overwrites what may still be recovered from it.
std::optional<PlayerData> Read(int slot);
// False, with the player untouched, when its slot has no readable profile; otherwise the
// stored fields all become the file's.
bool LoadPlayer(Player& player);
// Writes the whole record, replacing the file atomically, when it may be written: it has a
// slot, and its tutorial is finished or the slot has a file already. A profile whose tutorial
// has not ended is otherwise not kept: it starts afresh, tutorial and all. A failed write is
// told to the player once a run.
void SavePlayer(const Player& player);
// Writes a new profile's first file, tutorial or not.
void CreatePlayerFile(const Player& player);
// Deletes the slot's file; false when there was none.
bool DeleteSlot(int slot);

} // namespace ProfileStore

} // namespace game
