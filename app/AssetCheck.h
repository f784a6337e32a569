#pragma once

#include <string>

namespace app {

// What the game cannot start without: its assets folder, the Latin fonts and the first level
// of each game. A wrong --assets, or none where the game was not installed, is told at once instead
// of showing an empty screen.
namespace AssetCheck {

// Empty when all is there; else one line naming the folder and what it lacks.
std::string Problem();

} // namespace AssetCheck

} // namespace app
