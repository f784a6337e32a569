#include "screens/MainMenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "game/menus/MainMenu.h"
#include "game/pictures/ToTheBoard.h"
#include "screens/LayoutBuilder.h"
#include "screens/MenuParts.h"
#include "screens/ProfileWindowsLayout.h"
#include "screens/SharedObjects.h"
#include "screens/SplashLayout.h"
#include "screens/WindowParts.h"
#include "screens/WindowsLayout.h"

#include <algorithm>

namespace screens {

namespace {
using engine::GameObject;
using engine::Vector2;
using namespace WindowParts;

constexpr float kDesktopHeight = 768; // reference units of a 1366 x 768 screen

struct Metrics {
    float logoY, logoWidth, raySize;
    float profilesY;
    Vector2 profilesSize;
    float playY, optionsY, quitY;
    Vector2 playSize, buttonSize;
    float welcomeFont;
};

Metrics Measure() {
    const Vector2 screen = engine::Scene::ScreenSize();
    if (screen.x < screen.y) {
        const float drop = screen.x / screen.y < 0.6f ? 100.0f : 0.0f;
        const float logoY = screen.y / 2 - drop - 330;
        return {logoY,        1060,         2000,       logoY - 480, {1160, 260}, logoY - 830,
                logoY - 1040, logoY - 1220, {760, 180}, {620, 150},  64};
    }
    // A wide screen lower than a desktop's (a phone on its side) shows the same menu smaller.
    const float k = std::min(1.0f, screen.y / kDesktopHeight);
    const float logoY = screen.y / 2 - 140 * k;
    return {logoY,
            720 * k,
            1300 * k,
            logoY - 230 * k,
            Vector2{860, 170} * k,
            logoY - 400 * k,
            logoY - 540 * k,
            logoY - 660 * k,
            Vector2{520, 130} * k,
            Vector2{440, 110} * k,
            50 * k};
}

engine::Button* MenuButton(GameObject& menu, const char* name, Vector2 at, Vector2 size) {
    engine::Button* button = PillButton(menu, name, at, size);
    Caption(*button, std::string(name) + "Text", name);
    return button;
}

// The welcome with the profile's name; pressing it opens the profile window.
void ProfilesButton(GameObject& menu, const Metrics& m) {
    GameObject* card = Layout::Object(menu, "profiles", {0, m.profilesY}, m.profilesSize);
    engine::Image* face = Layout::AddImage(*card, "level_card");
    auto* button = card->AddComponent<engine::Button>();
    button->targetGraphic = face;
    const float inner = m.profilesSize.x - 80;
    engine::Text* welcome = Label(*card, "profile", {0, m.profilesSize.y * 0.14f},
                                  {inner, m.profilesSize.y * 0.42f}, m.welcomeFont);
    welcome->bold = true;
    welcome->wrap = false;
    welcome->richText = false; // it shows a typed name as typed
    engine::Text* change =
        LocalizedLabel(*card, "change", "clickhereifnotyou", {0, -m.profilesSize.y * 0.24f},
                       {inner, m.profilesSize.y * 0.3f}, m.welcomeFont * 0.6f);
    change->color = kTitleColor;
    change->wrap = false;
}

} // namespace

void BuildMainMenuScreen(GameObject& root) {
    SharedObjects::Add(root);
    MenuParts::Background(root);
    const Metrics m = Measure();
    GameObject* menu = root.AddChild("MainMenu");
    auto* mainMenu = menu->AddComponent<game::MainMenu>();
    root.AddChild("ToTheBoard")->AddComponent<game::ToTheBoard>()->mainMenu = mainMenu;

    MenuParts::Rays(*menu, {0, m.logoY}, m.raySize);
    GameObject* logo = Layout::Object(*menu, "logo", {0, m.logoY}, {m.logoWidth, m.logoWidth / 4});
    engine::Image* logoImage = Layout::AddImage(*logo, "logo_huegrid");
    logoImage->aspect = engine::Image::Aspect::Fit;
    logoImage->raycastTarget = false;

    ProfilesButton(*menu, m);
    MenuButton(*menu, "play", {0, m.playY}, m.playSize);
    MenuButton(*menu, "options", {0, m.optionsY}, m.buttonSize);
    MenuButton(*menu, "quit", {0, m.quitY}, m.buttonSize);
    const Vector2 screen = engine::Scene::ScreenSize();
    MenuParts::VersionLabel(*menu, {screen.x / 2 - 170, -screen.y / 2 + 30});

    BuildProfileWindows(root);
    BuildWindows(root);
    BuildSplash(root);
}

} // namespace screens
