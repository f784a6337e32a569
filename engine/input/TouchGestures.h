#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// Turns the fingers on a touch screen into input. The first finger is the pointer (the platform
// sends it as the mouse); when a second one lands, the first finger's press is cancelled, and
// while two fingers stay down their movements become pinches (zoom and pan) queued in Input.
class TouchGestures {
public:
    void FingerDown(int64_t id, Vector2 pixels);
    void FingerMove(int64_t id, Vector2 pixels);
    void FingerUp(int64_t id);
    int Fingers() const { return static_cast<int>(fingers.size()); }

private:
    struct Finger {
        int64_t id;
        Vector2 pixels;
    };
    Vector2 Middle() const;
    float Spread() const;

    std::vector<Finger> fingers; // in the order they landed
};

} // namespace engine
