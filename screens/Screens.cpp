#include "screens/Screens.h"

#include "engine/core/Scene.h"
#include "screens/BootScreen.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MobileMenuScreen.h"

namespace screens {

namespace {

struct Layout {
    const char* name;
    engine::Scene::Builder build;
};

const Layout layouts[] = {{"boot", BuildBootScreen},
                          {"game", BuildGameScreen},
                          {"menu_mobile", BuildMobileMenuScreen},
                          {"menu", BuildMainMenuScreen}};

} // namespace

void RegisterScreens() {
    for (const Layout& layout : layouts)
        engine::Scene::RegisterScreen(layout.name, layout.build);
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const Layout& layout : layouts)
        names.emplace_back(layout.name);
    return names;
}

} // namespace screens
