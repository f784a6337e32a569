#pragma once

namespace game {

class Player;

// The colour-symbols option of a profile. It is kept as a marker of the profile's settings list,
// so that the profile file keeps its format; unlike the one-time markers it is a switch, which
// the options windows add and remove.
namespace ColorSymbolsSetting {

inline constexpr const char* kMarker = "colorsymbols";

bool On(const Player& player);
void Set(Player& player, bool on);

} // namespace ColorSymbolsSetting

} // namespace game
