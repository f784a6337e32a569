#include "game/boot/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Rotate::Update() {
    gameObject->localRotation -= speed * engine::Time::deltaTime;
}

} // namespace game
