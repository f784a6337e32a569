/*
 * Combines the alpha groups found on objects. AlphaOf and LetsPressesThrough look at a single
 * object, since the canvas walks apply them level by level on the way down; IsInteractable climbs
 * the parents itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
template <typename Visit> void ForEachGroup(const GameObject& object, Visit visit) {
    for (const auto& c : object.Components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) visit(*group);
}
} // namespace

// Groups of 0.5 and 0.4 give 0.2; an object without groups gives 1.
float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (g.enabled) alpha *= g.alpha;
    });
    return alpha;
}

bool CanvasGroup::LetsPressesThrough(const GameObject& object) {
    bool through = false;
    ForEachGroup(object, [&](const CanvasGroup& g) { through |= g.enabled && !g.blocksRaycasts; });
    return through;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool interactable = true;
    for (const GameObject* o = object; o; o = o->Parent())
        ForEachGroup(*o, [&](const CanvasGroup& g) { interactable &= g.interactable; });
    return interactable;
}

} // namespace engine
