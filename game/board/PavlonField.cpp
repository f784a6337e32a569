// Selecting the active colour page, refreshing the clues, and drawing what the board holds.
#include "engine/core/GameObject.h"
#include "game/board/Pavlon.h"

namespace game {

void Pavlon::SelectColor(int id) {
    puzzle.SelectColor(id);
    Redraw();
}

void Pavlon::UpdateField(bool all) {
    puzzle.UpdateField(all);
    Redraw();
}

void Pavlon::Redraw() {
    if (puzzle.selections != shownSelections) {
        // A colour was selected: the stroke and the hint marker end with the old colour.
        shownSelections = puzzle.selections;
        HideCounter();
        if (hint) hint->SetActive(false);
        for (size_t k = 0; k < pageObjects.size() && k < puzzle.pages.size(); ++k)
            pageObjects[k].Activate(puzzle.pages[k].clr == puzzle.activeColor, puzzle.pages[k]);
    }
    for (size_t k = 0; k < pageObjects.size() && k < puzzle.pages.size(); ++k)
        pageObjects[k].Draw(puzzle.pages[k], *cell, colors[k]);
}

} // namespace game
