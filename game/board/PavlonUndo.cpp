// Taking back the last stroke, paid with an undo credit.
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

namespace game {

void Pavlon::Undo() {
    Player& player = *Player::player;
    if (gameState.empty() || player.undos < 1) return;
    const std::optional<game::GameState> oldest = Board::Undo(player.currentLevel.get());
    player.undos -= 1;
    player.needSave = true;
    player.depletedLifes = oldest->deplete;
    player.mistakes = mistakes;
    Redraw();
}

} // namespace game
