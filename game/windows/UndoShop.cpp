#include "game/windows/UndoShop.h"

#include "game/profile/Player.h"

void UndoShop::Register() {
    wnd = this;
}

void UndoShop::OnDestroy() {
    if (wnd == this) wnd = nullptr;
}

int32_t& UndoShop::Stock() {
    return Player::player->undos;
}
