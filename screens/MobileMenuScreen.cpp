#include "screens/MobileMenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuMobile.h"
#include "game/pictures/ToTheBoard.h"
#include "screens/Controls.h"
#include "screens/LayoutBuilder.h"
#include "screens/MenuParts.h"
#include "screens/SharedObjects.h"
#include "screens/SplashLayout.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"
#include "screens/WindowsLayout.h"

#include <string>

namespace screens {

namespace {
using engine::GameObject;
using engine::Vector2;

struct Metrics {
    bool tall;
    Vector2 half; // half the screen
    Vector2 card; // a game card
    Vector2 cards[2];
    float top;    // the row of coins and sound
    float bottom; // the row of tool buttons
    float round;  // scale of the round buttons
};

Metrics Measure() {
    const Vector2 screen = engine::Scene::ScreenSize();
    Metrics m{};
    m.tall = screen.x < screen.y;
    m.half = screen * 0.5f;
    if (m.tall) {
        const float drop = screen.x / screen.y < 0.6f ? 100.0f : 0.0f;
        m.top = m.half.y - drop - 90;
        m.bottom = -m.half.y + 130;
        const float room = m.top - 90 - (m.bottom + 110);
        m.card = {std::min(1120.0f, screen.x - 120), std::min(900.0f, room / 2 - 40)};
        const float middle = (m.top - 90 + m.bottom + 110) / 2;
        m.cards[0] = {0, middle + m.card.y / 2 + 30};
        m.cards[1] = {0, middle - m.card.y / 2 - 30};
        m.round = 1.05f;
    } else {
        m.top = m.half.y - 70;
        m.bottom = -m.half.y + 75;
        const float height = m.top - 60 - (m.bottom + 70);
        m.card = {std::min(600.0f, (screen.x - 180) / 2), height};
        const float y = (m.top - 60 + m.bottom + 70) / 2;
        m.cards[0] = {-m.card.x / 2 - 30, y};
        m.cards[1] = {m.card.x / 2 + 30, y};
        m.round = 0.85f;
    }
    return m;
}

// A card that enters one game: its logo, its picture and the stars won in it.
engine::Button* GameCard(GameObject& root, const std::string& name, const std::string& logo,
                         const std::string& art, Vector2 at, Vector2 size, engine::Text*& stars) {
    GameObject* card = Layout::Object(root, name, at, size);
    engine::Image* face = Layout::AddImage(*card, "level_card");
    engine::Button* button = Controls::MakeButton(*card, *face, "");
    const float logoHeight = size.y * 0.16f;
    const float footer = size.y * 0.14f;
    GameObject* logoObject = Layout::Object(*card, "logo", {0, size.y / 2 - 24 - logoHeight / 2},
                                            {size.x - 80, logoHeight});
    engine::Image* logoImage = Layout::AddImage(*logoObject, logo);
    logoImage->aspect = engine::Image::Aspect::Fit;
    logoImage->raycastTarget = false;
    const float artTop = size.y / 2 - 40 - logoHeight, artBottom = -size.y / 2 + footer + 20;
    GameObject* artObject = Layout::Object(*card, "art", {0, (artTop + artBottom) / 2},
                                           {size.x - 60, artTop - artBottom});
    engine::Image* picture = Layout::AddImage(*artObject, art);
    picture->aspect = engine::Image::Aspect::Fit;
    picture->raycastTarget = false;
    const float font = footer * 0.62f;
    const float y = -size.y / 2 + 16 + footer / 2;
    engine::Image* star = Layout::AddImage(
        *Layout::Object(*card, "star", {-font * 2.2f, y}, {font * 1.1f, font * 1.1f}), "star");
    star->raycastTarget = false;
    stars = Layout::AddText(*Layout::Object(*card, "solved", {font * 0.9f, y}, {font * 5, footer}),
                            "", font, WindowParts::kTextColor);
    stars->bold = true;
    stars->wrap = false;
    stars->hAlign = engine::Text::HAlign::Left;
    return button;
}

} // namespace

void BuildMobileMenuScreen(GameObject& root) {
    SharedObjects::Add(root);
    MenuParts::Background(root);
    const Metrics m = Measure();

    GameObject* object = root.AddChild("MenuMobile");
    auto* menu = object->AddComponent<game::MenuMobile>();
    root.AddChild("ToTheBoard")->AddComponent<game::ToTheBoard>()->menuMobile = menu;
    // A soft sunburst turning slowly behind the two games.
    const float raySize = m.tall ? 2200.0f : 1500.0f;
    MenuParts::Rays(*object, {0, (m.cards[0].y + m.cards[1].y) / 2}, raySize);

    menu->game1 =
        GameCard(*object, "game1", "logo_huegrid", "game1_art", m.cards[0], m.card, menu->solved1);
    menu->game2 =
        GameCard(*object, "game2", "logo_orvane", "game2_art", m.cards[1], m.card, menu->solved2);

    const float edge = m.half.x - 90 * m.round;
    menu->sound = Controls::RoundButton(*object, "sound", "icon_sound", {-edge, m.top}, m.round);
    menu->addMoreCoins =
        Controls::RoundButton(*object, "addMoreCoins", "icon_coins", {edge, m.top}, m.round);
    menu->coins = MenuParts::Coins(*object, {edge - 230 * m.round, m.top}, m.round);
    menu->musicState = MenuParts::MusicStateLabel(*object, {-edge + 260 * m.round, m.top});

    const float step = m.tall ? 300.0f : 200.0f;
    menu->help = Controls::RoundButton(*object, "help", "icon_help", {-step, m.bottom}, m.round);
    menu->settings =
        Controls::RoundButton(*object, "settings", "icon_settings", {0, m.bottom}, m.round);
    menu->review =
        Controls::RoundButton(*object, "review", "icon_review", {step, m.bottom}, m.round);
    MenuParts::VersionLabel(*object, {m.half.x - 170, -m.half.y + 30});

    BuildWindows(root);
    BuildSplash(root);
}

} // namespace screens
