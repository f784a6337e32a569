#pragma once

#include <cstdint>

namespace game {

// The state of one grid position on one colour page. The values are those of the saved board.
enum class CellState : std::int32_t {
    Wrong = -2,      // painted as the page's colour although it is not
    Empty = -1,      // not of the page's colour, unmarked
    Unpainted = 0,   // of the page's colour, still to paint
    Painted = 1,     //
    Settled = 2,     // empty for this page: another colour is painted here, or the line is done
    MarkedEmpty = 3, // marked empty by the player
};

} // namespace game
