#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object clockwise in the screen plane, at `speed` degrees per second of game time,
// from the turn it had when it started; with `stepsPerSecond`, in about that many steps a
// second instead of every frame. A picture that looks the same after `period` degrees (a
// sunburst of n rays after 360 / n) shows the same few turns again and again.
class Rotate : public engine::Cloneable<Rotate> {
public:
    float speed = 1;
    float stepsPerSecond = 0;
    float period = 360;

    void Start() override;
    void Update() override;

private:
    float elapsed = 0;
    float start = 0;
};

} // namespace game
