/*
 * Picks the screen name from the current variant and asks the scene to load it.
 */
#include "game/boot/LoadGame.h"

#include "engine/core/Scene.h"
#include "game/boot/GameVariant.h"

namespace game {

const char* LoadGame::FirstScreen() {
    return GameVariant::IsDesktop() ? "menu" : "game";
}

void LoadGame::Start() {
    engine::Scene::LoadScreen(FirstScreen());
}

} // namespace game
