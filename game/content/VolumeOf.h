#pragma once

#include "game/content/Volumes.h"

namespace game {

// The row of a volume: the volume table's, or for the player's own pictures a row of their own
// (their track and their one background; how many there are, the kept pictures say).
const DataTypes::Volumes* VolumeOf(int id);

} // namespace game
