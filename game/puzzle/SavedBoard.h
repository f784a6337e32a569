#pragma once

#include "game/puzzle/CellState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// An entry of a saved board that a mark or a take-back changed: page k's cell (x, y) now
// reads `value`.
struct SavedCell {
    int k = 0;
    int x = 0;
    int y = 0;
    std::int32_t value = 0;
};

// The layout of a saved board: one 32-bit state for every cell of every colour page, page
// after page, each page row after row from the bottom.
namespace SavedBoard {

std::size_t Length(int w, int h, int colors);
// Index of cell (x, y) of page k; -1 when the board does not hold it.
long Index(const std::vector<std::int32_t>& saved, int k, int x, int y, int w, int h);
// What a restore reads back as the player's mark: paint, wrong and empty marks; 0 otherwise.
std::int32_t MarkOf(CellState state);
// Writes a changed entry into the saved board of a w x h level; one it does not hold is left.
void Keep(std::vector<std::int32_t>& saved, const SavedCell& cell, int w, int h);

} // namespace SavedBoard

} // namespace game
