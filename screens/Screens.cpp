#include "screens/Screens.h"

#include "engine/core/Scene.h"
#include "screens/BootScreen.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MobileMenuScreen.h"

namespace screens {

void RegisterScreens() {
    engine::Scene::RegisterScreen("boot", BuildBootScreen);
    engine::Scene::RegisterScreen("game", BuildGameScreen);
    engine::Scene::RegisterScreen("menu_mobile", BuildMobileMenuScreen);
    engine::Scene::RegisterScreen("menu", BuildMainMenuScreen);
}

} // namespace screens
