// The colour symbols follow the player's option: on the clue strips, which then have a slot for
// them, and on the painted cells while the picture is not yet solved, so that the solved
// picture shows its colours alone.
#include "game/board/Pavlon.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"

namespace game {

void Pavlon::UpdateSymbols() {
    if (loading) return;
    const bool on = ColorSymbolsSetting::On(*Player::player);
    if (on != symbolsOnStrips) {
        symbolsOnStrips = on;
        for (GameColor& page : pageObjects)
            page.PlaceStrips(Shape(), on);
    }
    const bool onCells = on && !(!colors.empty() && puzzle.completeColors->size() == colors.size());
    bool changed = false;
    for (GameColor& page : pageObjects)
        if (page.SymbolOnCells() != onCells) {
            page.ShowSymbolOnCells(onCells);
            changed = true;
        }
    if (changed) Redraw();
}

} // namespace game
