/*
 * Connects the pack shop to the player's undos.
 */
#include "game/windows/UndoShop.h"

#include "game/profile/Player.h"

namespace game {

void UndoShop::Register() {
    TakeSlot();
}

// Needs a player; PackShop::Buy checks for one before calling this.
int32_t& UndoShop::Stock() {
    return Player::player->undos;
}

} // namespace game
