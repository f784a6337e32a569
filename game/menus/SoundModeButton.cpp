#include "game/menus/SoundModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundMode.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"

#include <string>

namespace game {

namespace SoundModeButton {

namespace {
// The label that names a mode; a value of no mode plays as effects only.
std::string LabelKey(int32_t mode) {
    switch (mode) {
    case SoundMode::kMusicAndEffects:
        return "music_state_2";
    case SoundMode::kSilent:
        return "music_state_0";
    default:
        return "music_state_1";
    }
}
} // namespace

float Press(engine::Text* musicState) {
    Player& player = *Player::player;
    player.sfx = SoundMode::Next(player.sfx);
    // The mode is part of the profile: keep it across runs.
    player.needSave = true;
    if (musicState)
        if (auto* label = musicState->gameObject->GetComponent<LocalizedString>())
            label->UpdateFromKey(LabelKey(player.sfx));
    return kShowSeconds;
}

void Tick(engine::Text* musicState, float& showFor) {
    showFor -= engine::Time::deltaTime;
    if (musicState) musicState->gameObject->SetActive(showFor > 0);
}

} // namespace SoundModeButton

} // namespace game
