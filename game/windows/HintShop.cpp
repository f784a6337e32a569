#include "game/windows/HintShop.h"

#include "game/profile/Player.h"

void HintShop::Register() {
    wnd = this;
}

void HintShop::OnDestroy() {
    if (wnd == this) wnd = nullptr;
}

int32_t& HintShop::Stock() {
    return Player::player->hints;
}
