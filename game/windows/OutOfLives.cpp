#include "game/windows/OutOfLives.h"

#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/profile/Player.h"
#include "game/windows/Bank.h"

namespace game {

void OutOfLives::Start() {
    TakeSlot();
    HideWindow();
    buy->AddListener([this] { Revive(); });
}

void OutOfLives::Show(Action evRestart) {
    // The button outlives each showing, so the earlier action must go or it would run again. OK is
    // added first to close the window before evRestart.
    restart->RemoveAllListeners();
    restart->AddListener([this] { OK(); });
    if (evRestart) restart->AddListener(std::move(evRestart));
    ShowWindow();
    if (Player::player) Player::player->pause = true;
    StartBackdropFade();
}

void OutOfLives::OK() {
    CloseAndResume();
}

void OutOfLives::Revive() {
    AudioManager::Sfx("btn");
    Player* player = Player::player;
    if (!player) return;
    // With 49 coins the coin shop opens and this window stays; with 50 the purchase leaves 0.
    if (player->gold < price) {
        if (Bank::wnd) Bank::wnd->ShowShortOfCoins();
        return;
    }
    // Never below no used lives, whatever opened the window.
    if (player->depletedLifes > 0) --player->depletedLifes;
    player->gold -= price;
    player->needSave = true;
    OK();
}

} // namespace game
