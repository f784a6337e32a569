#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Positions in the screen root's units (y up, origin at the screen centre), for the objects
// that follow the pointer or fly across the screen whatever their parents' transforms.
namespace RootSpace {

inline engine::Vector2 PositionOf(const engine::GameObject& object) {
    return object.LocalToRoot().Apply({0, 0});
}

// Puts an object with a centred anchor at a point given in root units.
inline void Place(engine::GameObject& object, engine::Vector2 rootPoint) {
    const engine::GameObject* parent = object.Parent();
    object.localPosition = parent ? parent->LocalToRoot().Inverse().Apply(rootPoint) : rootPoint;
}

} // namespace RootSpace

} // namespace game
