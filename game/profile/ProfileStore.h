#pragma once

#include <string>

namespace game {

class Player;

// Reads and writes the profile file of the player's slot in the persistent data folder.
namespace ProfileStore {

inline constexpr int slots = 5;

std::string FilePath(int slot);
// False, with the player untouched, when there is no readable file. A damaged file is moved
// aside so that no later save overwrites what may still be recovered from it. Values the game
// cannot play with are brought into range.
bool LoadPlayer(Player& player);
// Writes the whole record, replacing the file atomically; nothing while the tutorial runs or
// without a slot. A failed write is told to the player once a run.
void SavePlayer(const Player& player);
// The same, also while the tutorial runs.
void WritePlayer(const Player& player);
// Deletes the slot's file; false when there was none.
bool DeletePlayerFile(const Player& player);

} // namespace ProfileStore

} // namespace game
