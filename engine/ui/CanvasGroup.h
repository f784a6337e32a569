#pragma once

#include "engine/core/Component.h"

namespace engine {

// An alpha group: its alpha multiplies everything drawn in its subtree, and it can stop the
// subtree from taking pointer presses or button clicks.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an alpha group on the object or above it turns clicks off.
    static bool IsInteractable(const GameObject* object);
};

} // namespace engine
