#pragma once

#include "game/pictures/PictureImport.h"

#include <optional>

namespace game {

// A kept puzzle waiting for the board to open it: made before the first frame (--import), or
// while a screen without the board was shown.
namespace PendingPuzzle {

void Set(KeptPuzzle puzzle);
bool Waiting();
std::optional<KeptPuzzle> Take();

} // namespace PendingPuzzle

} // namespace game
