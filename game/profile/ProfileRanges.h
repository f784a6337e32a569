#pragma once

#include "game/profile/PlayerData.h"

#include <cstdint>

namespace game {

// The ranges the game keeps a profile's values in. A file may hold anything; what the game
// cannot play with is brought into range as the profile loads, and ordinary values stay as
// they are.
namespace ProfileRanges {

inline constexpr int32_t maxDepletedLifes = 3; // three lives a level

// Counts are not negative, lives used lie in 0..3, a level that is not in the volume table
// gives way to the game's first level with a fresh board, and the tutorial is one the game
// can finish (BringTutorialIntoPlay).
void BringIntoRange(PlayerData& record);

// The tutorial runs only on the first level of the profile's game, from its first step: a
// tutorial met anywhere else is over, and one met there begins again on a fresh board (its
// steps expect the cells the earlier steps left unmarked). A value no step has is over too.
void BringTutorialIntoPlay(PlayerData& record);

// No board in progress: no marks, no completed colours, the first colour, a clean clock.
void ClearBoard(PlayerData& record);

} // namespace ProfileRanges

} // namespace game
