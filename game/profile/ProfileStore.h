#pragma once

#include <string>

class Player;

// Reads and writes the profile file of the player's slot in the persistent data folder.
namespace ProfileStore {

std::string FilePath(int slot);
// False, with the player untouched, when there is no readable file. A damaged file is moved
// aside so that no later save overwrites what may still be recovered from it.
bool LoadPlayer(Player& player);
// Writes the whole record, replacing the file atomically; nothing while the tutorial runs or
// without a slot.
void SavePlayer(const Player& player);
// The same, also while the tutorial runs.
void WritePlayer(const Player& player);
// Deletes the slot's file; false when there was none.
bool DeletePlayerFile(const Player& player);

} // namespace ProfileStore
