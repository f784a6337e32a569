// Selecting the active colour page, refreshing the clues, and drawing what the board holds.
#include "engine/core/GameObject.h"
#include "game/board/Pavlon.h"

namespace game {

void Pavlon::SelectColor(int id) {
    Board::SelectColor(id);
    Redraw();
}

void Pavlon::UpdateField(bool all) {
    Board::UpdateField(all);
    Redraw();
}

void Pavlon::Redraw() {
    if (selections != shownSelections) {
        // A colour was selected: the stroke and the hint marker end with the old colour.
        shownSelections = selections;
        HideCounter();
        if (hint) hint->SetActive(false);
        for (size_t k = 0; k < pageObjects.size() && k < pages.size(); ++k)
            pageObjects[k].Activate(pages[k].clr == activeColor, pages[k]);
    }
    for (size_t k = 0; k < pageObjects.size() && k < pages.size(); ++k)
        pageObjects[k].Draw(pages[k], *cell, colors[k]);
}

} // namespace game
