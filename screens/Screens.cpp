#include "screens/Screens.h"

#include "engine/core/Scene.h"
#include "screens/BootScreen.h"
#include "screens/GameScreen.h"

void RegisterScreens() {
    engine::Scene::RegisterScreen("boot", BuildBootScreen);
    engine::Scene::RegisterScreen("game", BuildGameScreen);
}
