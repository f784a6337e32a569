#include "game/audio/SoundMode.h"

#include "game/profile/Player.h"

namespace game {

namespace SoundMode {
static int Current() {
    return Player::player ? Player::player->sfx : kMusicAndEffects;
}
bool MusicAllowed() {
    return Current() == kMusicAndEffects;
}
bool EffectsAllowed() {
    return Current() != kSilent;
}
} // namespace SoundMode

} // namespace game
