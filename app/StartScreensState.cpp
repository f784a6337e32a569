#include "app/StartScreensState.h"

#include "app/DumpValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/boot/GameVariant.h"
#include "game/boot/Splash.h"
#include "game/boot/VersionID.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuMobile.h"
#include "game/menus/NewGame.h"
#include "game/menus/Profiles.h"

using namespace game;

namespace app {

namespace StartScreensState {
namespace {
using DumpValues::Shown;
using DumpValues::TextOf;
using nlohmann::json;

// The music label's text goes out beside its shown flag, so a hidden label still reports what it
// holds.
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

// The rows shown, from the top, and which row the marker rings (-1: none).
json ProfilesState(const Profiles& window) {
    json rows = json::array();
    // Counts positions in Buttons(), not in rows: the two agree as long as no hidden button comes
    // before the marked one.
    int marked = -1;
    for (size_t j = 0; j < window.Buttons().size(); ++j) {
        const engine::Button* button = window.Buttons()[j];
        // Missing and hidden buttons are skipped, so rows can be shorter than Buttons().
        if (!button || !Shown(button->gameObject)) continue;
        auto text = [](const engine::GameObject* o) {
            return o ? TextOf(o->GetComponent<engine::Text>()) : std::string();
        };
        // Players() and Times() run parallel to Buttons() and are read with the same index, so
        // they must be at least as long.
        rows.push_back({{"name", text(window.Players()[j])}, {"stars", text(window.Times()[j])}});
        // The marked row is worked out from where the marker stands: it must be shown and share
        // its local position with the button. A hidden marker leaves -1, and if two buttons
        // matched, the later one would win.
        if (Shown(window.Selection()) &&
            window.Selection()->localPosition == button->gameObject->localPosition)
            marked = static_cast<int>(j);
    }
    return {{"shown", window.IsShown()},
            {"rows", rows},
            {"marker", marked},
            {"activeId", window.ActiveId()}};
}

json NewGameState(const NewGame& window) {
    // A button that doesn't exist counts as not shown.
    auto shown = [](const engine::Button* b) { return b && Shown(b->gameObject); };
    return {{"shown", window.IsShown()},
            {"text", window.Input() ? window.Input()->text : std::string()},
            {"focused", window.Input() && window.Input()->IsFocused()},
            {"yes", shown(window.Yes())},
            {"no", shown(window.No())},
            {"ok", shown(window.Ok())}};
}

// The result is tested by the callers, and null is what makes AddTo leave a key out.
template <typename T> const T* OnScreen() {
    return engine::Scene::Root().GetComponentInChildren<T>(true);
}

} // namespace

void AddTo(json& state) {
    state["variant"] = GameVariant::IsDesktop() ? "desktop" : "phone";
    if (const MenuMobile* menu = OnScreen<MenuMobile>())
        state["menuMobile"] = MenuMobileState(*menu);
    if (const Splash* splash = OnScreen<Splash>()) state["splash"] = SplashState(*splash);
    // The profile and name windows aren't nested under this key; they are searched for on their
    // own below.
    if (const MainMenu* menu = OnScreen<MainMenu>())
        state["mainMenu"] = {{"welcome", TextOf(menu->WelcomeLabel())}};
    if (const Profiles* profiles = OnScreen<Profiles>())
        state["profiles"] = ProfilesState(*profiles);
    if (const NewGame* names = OnScreen<NewGame>()) state["newGame"] = NewGameState(*names);
    if (const VersionID* version = OnScreen<VersionID>())
        state["version"] = TextOf(version->gameObject->GetComponent<engine::Text>());
}

} // namespace StartScreensState

} // namespace app
