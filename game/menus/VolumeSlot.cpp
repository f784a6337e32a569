#include "game/menus/VolumeSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void VolumeSlot::ShowStars(int won, int possible) {
    if (solved) solved->text = std::to_string(won) + "/" + std::to_string(possible);
    if (progress) progress->fillAmount = possible > 0 ? static_cast<float>(won) / possible : 0.0f;
}

} // namespace game
