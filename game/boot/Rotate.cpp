#include "game/boot/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/SteppedTurn.h"
#include "engine/core/Time.h"

namespace game {

void Rotate::Start() {
    start = gameObject->localRotation;
}

void Rotate::Update() {
    elapsed += engine::Time::deltaTime;
    gameObject->localRotation = start - engine::SteppedTurn(elapsed, speed, period, stepsPerSecond);
}

} // namespace game
