/*
 * Drives a window's size and opacity from one value, t. PopOpen puts it at its smallest, and
 * Update raises it to 1 or, once close is set, lowers it and hides the window.
 */
#include "game/windows/PopWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void PopWindow::PopOpen() {
    ShowWindow();
    close = false;
    t = kSmallest;
    ApplyT();
}

void PopWindow::Update() {
    if (close) {
        t -= engine::Time::deltaTime;
        if (t < kSmallest) {
            t = kSmallest;
            HideWindow();
        }
    } else {
        t += engine::Time::deltaTime;
        if (t > 1) t = 1;
    }
    ApplyT();
}

// Takes over maxScale only where the two layouts differ, so otherwise the window keeps its present
// value.
void PopWindow::AdoptLayout(const engine::Component& before, const engine::Component& after) {
    const auto& b = static_cast<const PopWindow&>(before);
    const auto& a = static_cast<const PopWindow&>(after);
    if (b.maxScale != a.maxScale) maxScale = a.maxScale;
}

// At t = 0.9 the window is half opaque and at 90 % of maxScale.
void PopWindow::ApplyT() {
    if (auto* group = gameObject->GetComponent<engine::CanvasGroup>())
        group->alpha = (t - kSmallest) / (1 - kSmallest);
    gameObject->localScale = {t * maxScale, t * maxScale};
}

} // namespace game
