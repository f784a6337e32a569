// Taking back the last stroke, paid with an undo credit.
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

namespace game {

void Pavlon::Undo() {
    Player& player = *Player::player;
    if (puzzle.gameState.empty() || player.undos < 1) return;
    const game::TakeBack taken = puzzle.Undo();
    KeepInSavedBoard(taken.saved);
    player.undos -= 1;
    player.needSave = true;
    player.depletedLifes = taken.oldest->deplete;
    player.mistakes = puzzle.mistakes;
    Redraw();
}

} // namespace game
