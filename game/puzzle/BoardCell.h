#pragma once

#include "game/puzzle/CellState.h"

namespace game {

// One grid position of one colour page: its state, its coin and which marks it shows. The
// marks are state too: an automatic empty mark can be hidden (hard difficulty) while the
// state stays, and a wrong mark stays drawn under an empty mark.
struct BoardCell {
    CellState state = CellState::Empty;
    bool coin = false;
    bool paintShown = false; // the page's colour with the tile cover over it
    bool wrongShown = false;
    bool emptyMarkShown = false;

    void SetColor();
    void SetWrong();
    void SetUnused();
    void Hide();
    // Hides an automatic empty mark; the player's own stays.
    void ClearUnused();
    void ShowUnused();
};

} // namespace game
