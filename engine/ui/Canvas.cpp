/*
 * Walks an object tree recursively, either to draw it or to find what lies under a point. Both
 * walks go in the same order with the same transforms, so what is drawn last is hit first. An
 * inactive or destroyed object ends either walk for its whole subtree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void DrawTree(GameObject& object, Renderer& renderer, const Affine& parentToUnits,
              float parentAlpha) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // An object without a parent adds no transform of its own: the matrix passed in already places
    // it.
    const Affine toUnits =
        object.Parent() ? parentToUnits * object.LocalTransform() : parentToUnits;
    const float alpha = parentAlpha * CanvasGroup::AlphaOf(object);
    // Alphas multiply on the way down, so nothing below could become visible again.
    if (alpha <= 0.0f) return;
    const DrawContext context{renderer, toUnits, alpha};
    for (auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled) g->Draw(context);
    RectMask* mask = object.GetComponent<RectMask>();
    // End is called only when Begin returned true. The object's own graphics are already drawn by
    // now, so the mask clips just the children.
    const bool clipping = mask && mask->enabled && mask->Begin(renderer, toUnits);
    for (auto& child : object.Children())
        DrawTree(*child, renderer, toUnits, alpha);
    if (clipping) mask->End(renderer);
}

void HitTree(GameObject& object, const Affine& parentToUnits, Vector2 point, Graphic*& hit) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (CanvasGroup::LetsPressesThrough(object)) return;
    const Affine toUnits =
        object.Parent() ? parentToUnits * object.LocalTransform() : parentToUnits;
    const Vector2 local = toUnits.Inverse().Apply(point);
    // A point outside an enabled mask hits nothing in this subtree, the object's own graphics
    // included.
    if (const auto* mask = object.GetComponent<RectMask>();
        mask && mask->enabled && !mask->ContainsLocal(local))
        return;
    for (auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get());
            g && g->enabled && g->raycastTarget && g->ContainsLocal(local))
            hit = g; // later in draw order lies in front
    for (auto& child : object.Children())
        HitTree(*child, toUnits, point, hit);
}

} // namespace

void Canvas::Draw(GameObject& root, Renderer& renderer) {
    DrawTree(root, renderer, {}, 1.0f);
}

void Canvas::Draw(GameObject& root, Renderer& renderer, const Affine& rootToUnits, float alpha) {
    DrawTree(root, renderer, rootToUnits, alpha);
}

Graphic* Canvas::HitTest(GameObject& root, Vector2 point) {
    Graphic* hit = nullptr;
    HitTree(root, {}, point, hit);
    return hit;
}

} // namespace engine
