#include "game/windows/Bank.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/Player.h"

#include <string>

namespace game {

void Bank::Start() {
    TakeSlot();
    HideWindow();
    close->AddListener([this] { OK(); });
}

void Bank::Update() {
    Window::Update();
    // Coins still flying to the counter land while the window is open.
    ShowHeld();
}

void Bank::Show() {
    Open(false);
}

void Bank::ShowShortOfCoins() {
    Open(true);
}

void Bank::Open(bool shortOfCoins) {
    if (shortage) shortage->SetActive(shortOfCoins);
    ShowHeld();
    ShowWindow();
    if (Player::player) Player::player->pause = true;
    StartBackdropFade();
}

void Bank::ShowHeld() {
    if (!held || !Player::player) return;
    const std::string gold = std::to_string(Player::player->gold);
    // Update comes here each frame, so the text is written only when the number has changed.
    if (held->text != gold) held->text = gold;
}

void Bank::OK() {
    CloseAndResume();
}

} // namespace game
