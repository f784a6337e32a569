#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class Renderer;

// Clips the drawing and the pointer presses of its children to its layout rectangle, or to
// `area` of its local space when that is set (axis-aligned on screen).
class RectMask : public Cloneable<RectMask> {
public:
    struct Area {
        Vector2 lowerLeft;
        Vector2 size;
    };
    std::optional<Area> area;

    bool Begin(Renderer& renderer, const Affine& toUnits);
    void End(Renderer& renderer);
    bool ContainsLocal(Vector2 local) const;
};

} // namespace engine
