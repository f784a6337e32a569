#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object clockwise in the screen plane, at `speed` degrees per second of game time;
// with `stepsPerSecond`, in that many steps a second instead of every frame.
class Rotate : public engine::Cloneable<Rotate> {
public:
    float speed = 1;
    float stepsPerSecond = 0;

    void Update() override;

private:
    float elapsed = 0;
    float shown = 0; // the time the object's turn shows
};

} // namespace game
