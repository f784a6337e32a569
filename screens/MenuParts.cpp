#include "screens/MenuParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Rotate.h"
#include "game/boot/VersionID.h"
#include "game/content/LocalizedString.h"
#include "screens/LayoutBuilder.h"
#include "screens/WindowParts.h"

namespace screens {

namespace MenuParts {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

void Background(GameObject& parent) {
    engine::Image* picture = Layout::AddImage(*Layout::Stretched(parent, "background"), "menu_bg");
    picture->aspect = engine::Image::Aspect::Fill;
}

engine::Text* Coins(GameObject& parent, Vector2 at, float scale) {
    GameObject* coins = Layout::Object(parent, "coinsCount", at, {200, 80});
    coins->localScale = {scale, scale};
    Layout::AddImage(*Layout::Object(*coins, "coin", {-70, 0}, {64, 64}), "coin")->raycastTarget =
        false;
    engine::Text* count = Layout::AddText(*Layout::Object(*coins, "coins", {34, 0}, {130, 70}), "0",
                                          44, WindowParts::kTextColor);
    count->bold = true;
    count->wrap = false;
    count->hAlign = engine::Text::HAlign::Left;
    return count;
}

engine::Text* MusicStateLabel(GameObject& parent, Vector2 at) {
    GameObject* bubble = Layout::Object(parent, "musicState", at, {360, 86});
    Layout::AddImage(*bubble, "panel", {0.16f, 0.2f, 0.3f, 0.92f})->raycastTarget = false;
    engine::Text* label = Layout::AddText(*bubble, "music_state_2", 40, Color::White());
    label->bold = true;
    label->wrap = false;
    bubble->AddComponent<game::LocalizedString>();
    bubble->SetActive(false);
    return label;
}

void VersionLabel(GameObject& parent, Vector2 at) {
    GameObject* object = Layout::Object(parent, "version", at, {300, 40});
    engine::Text* label = Layout::AddText(*object, "", 26, {0.35f, 0.38f, 0.46f, 0.8f});
    label->wrap = false;
    label->hAlign = engine::Text::HAlign::Right;
    object->AddComponent<game::VersionID>();
}

void Rays(engine::GameObject& parent, engine::Vector2 at, float side) {
    constexpr engine::Color kRayTint{1.0f, 0.93f, 0.7f, 0.85f};
    engine::GameObject* rays = Layout::Object(parent, "rays", at, {side, side});
    engine::Image* light = Layout::AddImage(*rays, "rays", kRayTint);
    light->raycastTarget = false;
    light->turns = true;
    auto* turn = rays->AddComponent<game::Rotate>();
    turn->speed = 6;
    turn->stepsPerSecond = Layout::TurningLightSteps();
    turn->period = 360.0f / 16; // the picture's 16 rays are alike
}

} // namespace MenuParts

} // namespace screens
