#include "app/StartScreensState.h"

#include "app/DumpValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/boot/GameVariant.h"
#include "game/boot/Splash.h"
#include "game/boot/VersionID.h"
#include "game/menus/MenuMobile.h"

namespace StartScreensState {
namespace {
using DumpValues::Shown;
using nlohmann::json;

std::string TextOf(const engine::Text* label) {
    return label ? label->text : std::string();
}

json MenuMobileState(const MenuMobile& menu) {
    return {{"solved1", TextOf(menu.solved1)},
            {"solved2", TextOf(menu.solved2)},
            {"coins", TextOf(menu.coins)},
            {"musicState",
             {{"shown", menu.musicState && Shown(menu.musicState->gameObject)},
              {"text", TextOf(menu.musicState)}}}};
}

json SplashState(const Splash& splash) {
    return {{"shown", Shown(splash.gameObject)},
            {"picture", splash.PictureNumber()},
            {"brightness", splash.Brightness()}};
}

template <typename T> const T* OnScreen() {
    return engine::Scene::Root().GetComponentInChildren<T>(true);
}

} // namespace

void AddTo(json& state) {
    state["variant"] = GameVariant::IsDesktop() ? "desktop" : "phone";
    if (const MenuMobile* menu = OnScreen<MenuMobile>())
        state["menuMobile"] = MenuMobileState(*menu);
    if (const Splash* splash = OnScreen<Splash>()) state["splash"] = SplashState(*splash);
    if (const VersionID* version = OnScreen<VersionID>())
        state["version"] = TextOf(version->gameObject->GetComponent<engine::Text>());
}

} // namespace StartScreensState
