#pragma once

#include "engine/core/Component.h"

namespace game {

class MainMenu;
class MenuMobile;

// On a screen without the board: a picture given to the game, or a puzzle --import made before
// the start, takes the player to the board the way the screen's own button does, and the board's
// screen makes the puzzle and opens it.
class ToTheBoard : public engine::Cloneable<ToTheBoard> {
public:
    // Filled by the screen layout: the one of the screen.
    MainMenu* mainMenu = nullptr;
    MenuMobile* menuMobile = nullptr;

    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(mainMenu, menuMobile); }

private:
    bool leaving = false;
};

} // namespace game
