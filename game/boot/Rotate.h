#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object clockwise in the screen plane, at `speed` degrees per second of game time.
class Rotate : public engine::Cloneable<Rotate> {
public:
    float speed = 1;

    void Update() override;
};

} // namespace game
