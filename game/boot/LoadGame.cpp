#include "game/boot/LoadGame.h"

#include "game/menus/Roads.h"

namespace game {

void LoadGame::Start() {
    Roads::LeaveBoot();
}

} // namespace game
