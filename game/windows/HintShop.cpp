/*
 * Ties the pack shop to the player's hint count and its window slot.
 */
#include "game/windows/HintShop.h"

#include "game/profile/Player.h"

namespace game {

void HintShop::Register() {
    TakeSlot();
}

int32_t& HintShop::Stock() {
    return Player::player->hints;
}

} // namespace game
