#include "game/pictures/ToTheBoard.h"

#include "engine/input/Input.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuMobile.h"
#include "game/pictures/PendingPuzzle.h"
#include "game/profile/Player.h"

namespace game {

void ToTheBoard::Update() {
    if (leaving || !(engine::Input::HasDroppedFiles() || PendingPuzzle::Waiting())) return;
    leaving = true;
    if (mainMenu)
        mainMenu->Play();
    else if (menuMobile)
        menuMobile->Enter(Player::player->orvane);
}

} // namespace game
