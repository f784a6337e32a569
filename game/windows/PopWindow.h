#pragma once

#include "game/windows/Window.h"

namespace game {

// A window that pops open: it grows from 80 % to full size while it turns opaque, in 0.2
// seconds, and shrinks and fades the same way when closed. Its root needs an alpha group.
class PopWindow : public Window {
public:
    static constexpr float kSmallest = 0.8f;

    float t = kSmallest;
    bool close = false;    // set to close the window: it shrinks, then hides
    float maxScale = 1.0f; // full size

    void Update() override;
    void AdoptLayout(const engine::Component& before, const engine::Component& after) override;

protected:
    void PopOpen();

private:
    void ApplyT();
};

} // namespace game
