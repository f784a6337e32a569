#pragma once

#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
}

namespace game {

// Shown when every life is used: buy one life back, or restart the level. It has no close
// button, and the game stays paused while it is open.
class OutOfLives : public WindowSlot<OutOfLives, Window> {
public:
    using Action = std::function<void()>;

    static constexpr int32_t price = 50;

    engine::Button* restart = nullptr;
    engine::Button* buy = nullptr;

    // evRestart runs after the window has closed, when restart is pressed.
    void Show(Action evRestart);
    void OK();
    // One life back for the price, or the coin shop when the coins do not suffice.
    void Revive();

    bool HoldsPause() const override { return true; }

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(restart, buy); }
};

} // namespace game
