/*
 * Steps the profile's sound mode and shows its name for a while. The caller keeps the time left:
 * Press returns it and Tick counts it down.
 */
#include "game/menus/SoundModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"

#include <string>

namespace game {

namespace SoundModeButton {

float Press(engine::Text* musicState) {
    Player& player = *Player::player;
    // Runs 0, 1, 2 and back to 0.
    player.sfx = player.sfx + 1 > 2 ? 0 : player.sfx + 1;
    // The mode is part of the profile: keep it across runs.
    player.needSave = true;
    // The keys count backwards: sfx 0 shows music_state_2.
    if (musicState)
        if (auto* label = musicState->gameObject->GetComponent<LocalizedString>())
            label->UpdateFromKey("music_state_" + std::to_string(2 - player.sfx));
    return kShowSeconds;
}

void Tick(engine::Text* musicState, float& showFor) {
    showFor -= engine::Time::deltaTime;
    if (musicState) musicState->gameObject->SetActive(showFor > 0);
}

} // namespace SoundModeButton

} // namespace game
