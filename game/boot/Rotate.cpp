/*
 * Adds up game time, snaps the sum to the step rate, and turns the object by the change in snapped
 * time.
 */
#include "game/boot/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/SteppedTime.h"
#include "engine/core/Time.h"

namespace game {

void Rotate::Update() {
    elapsed += engine::Time::deltaTime;
    const float now = engine::SteppedTime(elapsed, stepsPerSecond);
    gameObject->localRotation -= speed * (now - shown);
    shown = now;
}

} // namespace game
