/*
 * Merges two builds of a layout into a live tree: a value that differs between before and after
 * overwrites the live one, and an equal one leaves it alone. AdoptChanges treats one object, then
 * pairs its children by name and recurses. A child lacking a partner in either other tree is
 * skipped together with everything below it.
 */
#include "engine/ui/Relayout.h"

#include "engine/core/GameObject.h"

#include <typeinfo>

namespace engine::Relayout {
namespace {

// The new value is stored, not the difference added: before 10 and after 20 turn a live 15 into
// 20, while 10 and 10 leave it at 15.
template <typename T> void Take(T& live, const T& before, const T& after) {
    if (!(before == after)) live = after;
}

void AdoptRect(GameObject& live, const GameObject& before, const GameObject& after) {
    if (!before.rect || !after.rect) {
        // With a rectangle missing on one side there are no fields to compare, so a new one is
        // copied whole, and only where the live object has none.
        if (after.rect && !live.rect) live.rect = after.rect;
        return;
    }
    RectTransform& rect = live.Rect();
    Take(rect.sizeDelta, before.rect->sizeDelta, after.rect->sizeDelta);
    Take(rect.pivot, before.rect->pivot, after.rect->pivot);
    Take(rect.anchorMin, before.rect->anchorMin, after.rect->anchorMin);
    Take(rect.anchorMax, before.rect->anchorMax, after.rect->anchorMax);
}

void AdoptComponents(GameObject& live, const GameObject& before, const GameObject& after) {
    const auto& l = live.Components();
    const auto& b = before.Components();
    const auto& a = after.Components();
    for (size_t i = 0; i < l.size() && i < b.size() && i < a.size(); ++i) {
        Component &liveOne = *l[i], &beforeOne = *b[i], &afterOne = *a[i];
        const std::type_info& type = typeid(liveOne);
        // Components are paired by index, so the types must agree before one is handed the other
        // two.
        if (typeid(beforeOne) == type && typeid(afterOne) == type)
            liveOne.AdoptLayout(beforeOne, afterOne);
    }
}

// The child of `parent` that stands where `child` stands among the children of its parent:
// the same name, and as many of that name before it.
GameObject* Counterpart(const GameObject& parent, const GameObject& child,
                        const GameObject& childParent) {
    int rank = 0;
    for (const auto& sibling : childParent.Children()) {
        if (sibling.get() == &child) break;
        if (sibling->name == child.name) ++rank;
    }
    // For the third child of a name, rank is 2: two matches are passed over and the third is
    // returned. Other names leave rank untouched because the name is tested first.
    for (const auto& candidate : parent.Children())
        if (candidate->name == child.name && rank-- == 0) return candidate.get();
    return nullptr;
}

} // namespace

void AdoptChanges(const GameObject& before, const GameObject& after, GameObject& live) {
    Take(live.localPosition, before.localPosition, after.localPosition);
    Take(live.localScale, before.localScale, after.localScale);
    Take(live.localRotation, before.localRotation, after.localRotation);
    if (before.ActiveSelf() != after.ActiveSelf()) live.SetActive(after.ActiveSelf());
    AdoptRect(live, before, after);
    AdoptComponents(live, before, after);
    for (const auto& child : before.Children()) {
        const GameObject* next = Counterpart(after, *child, before);
        GameObject* current = Counterpart(live, *child, before);
        if (next && current) AdoptChanges(*child, *next, *current);
    }
}

} // namespace engine::Relayout
