#pragma once

class Player;

// Reads and writes the profile file of the player's slot in the persistent data folder.
namespace ProfileStore {

bool LoadPlayer(Player& player);
void SavePlayer(const Player& player);
// Deletes the slot's file; false when there was none.
bool DeletePlayerFile(const Player& player);

} // namespace ProfileStore
