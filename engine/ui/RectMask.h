#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;

// Clips the drawing and the pointer presses of its children to its layout rectangle
// (axis-aligned on screen).
class RectMask : public Cloneable<RectMask> {
public:
    bool Begin(Renderer& renderer, const Affine& toUnits);
    void End(Renderer& renderer);
    bool ContainsLocal(Vector2 local) const;
};

} // namespace engine
