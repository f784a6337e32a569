#pragma once

#include "engine/core/Math.h"

#include <memory>

struct SDL_Surface;

namespace engine {

class Picture;

// The pointer's picture, where the platform has a pointer (a mouse). A picture of the game's
// stays until another is shown or the system's own comes back.
class PointerCursor {
public:
    // `art` scaled to `size` pixels square; `hotSpot` is the pixel of the art (from its top
    // left) that points.
    static void Show(std::shared_ptr<const Picture> art, Vector2 hotSpot, int size);
    static void Restore(); // the system's own pointer
    // The game's picture asked for now, null while the system's own pointer is on.
    static const Picture* Shown();
    static int ShownSize();
    static Vector2 ShownHotSpot(); // in pixels of the shown size

    // The surface a pointer is made from: `art` scaled to `size` pixels square, top row first.
    // The caller frees it with SDL_FreeSurface; null when it cannot be made.
    static SDL_Surface* Draw(const Picture& art, int size);
};

} // namespace engine
