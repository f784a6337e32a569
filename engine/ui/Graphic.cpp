#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

void Graphic::LocalRect(Vector2& lowerLeft, Vector2& size) const {
    size = gameObject->Size();
    const Vector2 pivot = gameObject->rect ? gameObject->rect->pivot : Vector2{0.5f, 0.5f};
    lowerLeft = {-pivot.x * size.x, -pivot.y * size.y};
}

bool Graphic::ContainsLocal(Vector2 p) const {
    Vector2 lowerLeft, size;
    LocalRect(lowerLeft, size);
    return p.x >= lowerLeft.x && p.y >= lowerLeft.y && p.x <= lowerLeft.x + size.x &&
           p.y <= lowerLeft.y + size.y;
}

} // namespace engine
