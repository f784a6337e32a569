#pragma once

#include "game/puzzle/CellState.h"

#include <cstdint>
#include <vector>

namespace game {

// One undo record: a grid position on every page as it was before one mark of a stroke.
struct GameState {
    std::vector<CellState> state; // the position's state on each page, in page order
    std::int32_t clr = -1;        // the active colour when the record was taken
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t mistakes = 0; // the board's mistakes before the mark
    std::int32_t deplete = 0;  // the lives lost before the mark
    std::int32_t frame = 0;    // the stroke that made the mark
};

} // namespace game
