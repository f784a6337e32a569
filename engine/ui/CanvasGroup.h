#pragma once

#include "engine/core/Component.h"

namespace engine {

// An alpha group: its alpha multiplies everything drawn in its subtree, and it can stop the
// subtree from taking pointer presses or button clicks. Several groups on one object act
// together, so that two owners can fade the same subtree without overwriting each other.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on the object itself.
    static float AlphaOf(const GameObject& object);
    // True when an enabled group on the object itself lets presses through its subtree.
    static bool LetsPressesThrough(const GameObject& object);
    // False when an alpha group on the object or above it turns clicks off.
    static bool IsInteractable(const GameObject* object);
};

} // namespace engine
