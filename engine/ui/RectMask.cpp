/*
 * Converts a rectangle, either area or the object's own, to pixels and pushes it as the renderer's
 * clip; End pops it, so calls to Begin and End must pair up. ContainsLocal tests points against
 * the same choice of rectangle, edges included.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool RectMask::ContainsLocal(Vector2 p) const {
    if (!area) return gameObject->RectContainsLocal(p);
    const Vector2 far = area->lowerLeft + area->size;
    return p.x >= area->lowerLeft.x && p.y >= area->lowerLeft.y && p.x <= far.x && p.y <= far.y;
}

bool RectMask::Begin(Renderer& renderer, const Affine& toUnits) {
    Vector2 ll, size;
    if (area) {
        ll = area->lowerLeft;
        size = area->size;
    } else {
        gameObject->LocalRect(ll, size);
    }
    // Converting may swap which corner is lower, hence the minimum and absolute difference below.
    const Vector2 a = renderer.UnitsToPixels(toUnits.Apply(ll));
    const Vector2 b = renderer.UnitsToPixels(toUnits.Apply(ll + size));
    renderer.PushClip(static_cast<int>(std::floor(std::min(a.x, b.x))),
                      static_cast<int>(std::floor(std::min(a.y, b.y))),
                      static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                      static_cast<int>(std::ceil(std::fabs(b.y - a.y))));
    return true;
}

void RectMask::End(Renderer& renderer) {
    renderer.PopClip();
}

} // namespace engine
