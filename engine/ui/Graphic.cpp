/*
 * Answers a graphic's rectangle and point questions by passing them to its game object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

void Graphic::LocalRect(Vector2& lowerLeft, Vector2& size) const {
    gameObject->LocalRect(lowerLeft, size);
}

bool Graphic::ContainsLocal(Vector2 p) const {
    return gameObject->RectContainsLocal(p);
}

} // namespace engine
