#include "game/profile/ColorSymbolsSetting.h"

#include "game/profile/Player.h"

#include <algorithm>

namespace game {

namespace ColorSymbolsSetting {

bool On(const Player& player) {
    return player.HasSetting(kMarker);
}

void Set(Player& player, bool on) {
    if (on) {
        player.AddSetting(kMarker);
    } else if (player.settings) {
        // Every copy goes: a file may hold the marker more than once.
        std::erase(*player.settings, kMarker);
    }
}

} // namespace ColorSymbolsSetting

} // namespace game
