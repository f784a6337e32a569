#pragma once

#include <string>

namespace game {

// The time a level took, as the win screen shows it: minutes and seconds, with the hours in
// front once there are any (1:02:05).
std::string SolveTimeText(int seconds);

} // namespace game
