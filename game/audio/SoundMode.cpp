/*
 * Reads the mode from the current profile on each call, so a change applies at the next query.
 */
#include "game/audio/SoundMode.h"

#include "game/profile/Player.h"

namespace game {

namespace SoundMode {
static int Current() {
    return Player::player ? Player::player->sfx : 0;
}
bool MusicAllowed() {
    return Current() == 0;
}
bool EffectsAllowed() {
    return Current() != 2;
}
} // namespace SoundMode

} // namespace game
