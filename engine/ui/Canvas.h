#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer;

// Draws a tree of objects (parents before children, children in order) and finds what a
// point hits, front-most first.
class Canvas {
public:
    static void Draw(GameObject& root, Renderer& renderer);
    static void Draw(GameObject& root, Renderer& renderer, const Affine& rootToUnits, float alpha);
    // The front-most graphic that takes pointer presses at a point in root units; null for none.
    static Graphic* HitTest(GameObject& root, Vector2 point);
};

} // namespace engine
