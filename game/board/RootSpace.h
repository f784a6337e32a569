#pragma once

#include "engine/core/GameObject.h"
#include "game/board/BoardLayout.h"

#include <algorithm>

namespace game {

// Positions in the screen root's units (y up, origin at the screen centre), for the objects
// that follow the pointer or fly across the screen whatever their parents' transforms.
namespace RootSpace {

inline engine::Vector2 PositionOf(const engine::GameObject& object) {
    return object.LocalToRoot().Apply({0, 0});
}

// The layout rectangle of an object, whatever its parents' transforms.
inline LayoutBox BoxOf(const engine::GameObject& object) {
    engine::Vector2 lowerLeft, size;
    object.LocalRect(lowerLeft, size);
    const engine::Affine toRoot = object.LocalToRoot();
    const engine::Vector2 a = toRoot.Apply(lowerLeft);
    const engine::Vector2 b = toRoot.Apply(lowerLeft + size);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Puts an object with a centred anchor at a point given in root units.
inline void Place(engine::GameObject& object, engine::Vector2 rootPoint) {
    const engine::GameObject* parent = object.Parent();
    object.localPosition = parent ? parent->LocalToRoot().Inverse().Apply(rootPoint) : rootPoint;
}

} // namespace RootSpace

} // namespace game
