#include "game/windows/UndoShop.h"

#include "game/profile/Player.h"

void UndoShop::Register() {
    TakeSlot();
}

int32_t& UndoShop::Stock() {
    return Player::player->undos;
}
