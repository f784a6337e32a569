#include "game/windows/Bank.h"

#include "engine/core/ObjectMap.h"
#include "engine/ui/Button.h"
#include "game/profile/Player.h"

void Bank::Start() {
    wnd = this;
    HideWindow();
    close->AddListener([this] { OK(); });
}

void Bank::OnDestroy() {
    if (wnd == this) wnd = nullptr;
}

void Bank::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(close);
}

void Bank::Show() {
    ShowWindow();
    if (Player::player) Player::player->pause = true;
    StartBackdropFade();
}

void Bank::OK() {
    CloseAndResume();
}
