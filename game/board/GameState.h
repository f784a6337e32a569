#pragma once

#include <cstdint>
#include <vector>

// One undo record: a grid position on every page as it was before one mark of a stroke.
class GameState {
public:
    std::vector<int32_t> state; // the cell's state on each page, in page order
    int32_t clr = -1;           // the active colour when the record was taken
    int32_t x = 0;
    int32_t y = 0;
    int32_t mistakes = 0; // the board's mistakes before the mark
    int32_t deplete = 0;  // the lives lost before the mark
    int32_t frame = 0;    // the stroke that made the mark
};
