#pragma once

#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

namespace engine {
class Button;
}

namespace game {

// The help window: how to play. It neither pauses the game nor fades its backdrop.
class Help : public WindowSlot<Help, Window> {
public:
    engine::Button* ok = nullptr;

    void Show();

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(ok); }
};

} // namespace game
