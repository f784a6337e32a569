#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    Vector2 pixels;                // window pixels, origin top-left
    Vector2 position;              // root units, y up, origin at the screen centre
    int button = 0;                // 0 primary (left mouse or touch), 1 secondary (right mouse)
    GameObject* pressed = nullptr; // the object that took the press
};

} // namespace engine
