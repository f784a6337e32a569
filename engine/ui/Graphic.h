#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;

struct DrawContext {
    Renderer& renderer;
    Affine toRoot; // the object's local space to root units
    float alpha;   // product of the alpha groups above
};

// Something drawn in an object's layout rectangle: an image or a text label.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true; // pointer presses hit it

    virtual void Draw(const DrawContext& context) = 0;
    // The layout rectangle in local units: lower-left corner and size.
    void LocalRect(Vector2& lowerLeft, Vector2& size) const;
    bool ContainsLocal(Vector2 point) const;
};

} // namespace engine
