#include "game/puzzle/SavedBoard.h"

namespace game::SavedBoard {

std::size_t Length(int w, int h, int colors) {
    return static_cast<std::size_t>(h) * w * colors;
}

// With w = 5 and h = 4, cell (2, 1) of page 1 is at (1 * 4 + 1) * 5 + 2 = 27.
long Index(const std::vector<std::int32_t>& saved, int k, int x, int y, int w, int h) {
    const long index = (static_cast<long>(k) * h + y) * w + x;
    if (k < 0 || index < 0 || index >= static_cast<long>(saved.size())) return -1;
    return index;
}

std::int32_t MarkOf(CellState state) {
    const bool mark =
        state == CellState::Painted || state == CellState::Wrong || state == CellState::MarkedEmpty;
    return mark ? static_cast<std::int32_t>(state) : 0;
}

void Keep(std::vector<std::int32_t>& saved, const SavedCell& cell, int w, int h) {
    if (const long index = Index(saved, cell.k, cell.x, cell.y, w, h); index >= 0)
        saved[static_cast<std::size_t>(index)] = cell.value;
}

} // namespace game::SavedBoard
