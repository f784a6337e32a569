/*
 * Keeps a cell's state and its shown marks in step: the setters raise one mark without lowering
 * the others, and only Hide clears all three.
 */
#include "game/puzzle/BoardCell.h"

namespace game {

void BoardCell::SetColor() {
    state = CellState::Painted;
    paintShown = true;
}

void BoardCell::SetWrong() {
    state = CellState::Wrong;
    wrongShown = true;
}

// For the player's own mark, callers set MarkedEmpty after this call, which would overwrite it.
void BoardCell::SetUnused() {
    state = CellState::Settled;
    emptyMarkShown = true;
}

void BoardCell::Hide() {
    state = CellState::Settled;
    paintShown = wrongShown = emptyMarkShown = false;
}

void BoardCell::ClearUnused() {
    if (state != CellState::MarkedEmpty) emptyMarkShown = false;
}

void BoardCell::ShowUnused() {
    emptyMarkShown = true;
}

} // namespace game
