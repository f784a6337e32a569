/*
 * Selects the player's `clr` on an update that finds the board loaded, with colours, and none
 * active (-1).
 */
#include "screens/ColorAfterBuild.h"

#include "engine/core/ObjectMap.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

void ColorAfterBuild::Update() {
    if (board && !board->loading && board->activeColor == -1 && !board->colors.empty())
        board->SelectColor(Player::player->clr);
}

void ColorAfterBuild::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(board);
}
