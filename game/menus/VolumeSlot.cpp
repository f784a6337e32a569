#include "game/menus/VolumeSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"

#include <string>

namespace game {

void VolumeSlot::ShowTitle(const std::string& key) {
    if (!title) return;
    if (titleBand) titleBand->SetActive(true);
    if (auto* localized = title->gameObject->GetComponent<LocalizedString>())
        localized->UpdateFromKey(key);
    else
        title->text = LocalizedString::Localize(key, false);
}

void VolumeSlot::ShowStars(int won, int possible) {
    if (solved) solved->text = std::to_string(won) + "/" + std::to_string(possible);
    // 3 of 12 fills 0.25; the cast avoids whole-number division, and a volume without stars stays
    // at 0.
    if (progress) progress->fillAmount = possible > 0 ? static_cast<float>(won) / possible : 0.0f;
}

} // namespace game
