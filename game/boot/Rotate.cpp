#include "game/boot/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Rotate::Update() {
    gameObject->localRotation -= speed * engine::Time::deltaTime;
}
