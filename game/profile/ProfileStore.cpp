#include "game/profile/ProfileStore.h"

#include "game/profile/Player.h"

// Profiles are not written to disk yet: every start is a first start.
namespace ProfileStore {

bool LoadPlayer(Player&) { return false; }
void SavePlayer(const Player&) {}
bool DeletePlayerFile(const Player&) { return false; }

} // namespace ProfileStore
