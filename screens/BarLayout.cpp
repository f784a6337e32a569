#include "screens/BarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"

#include <algorithm>
#include <string>

namespace BarLayout {
namespace {
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Between the bar and the board; the clue strips reach a little past the room the board
// counts for its clues.
constexpr float kClearance = 8;
constexpr float kColumnClearance = 24;

// Tall screens: the card above the board and the one below it.
constexpr float kTopGap = 6;
constexpr float kTopHeight = 146;
constexpr float kBottomGap = 10;
constexpr float kBottomHeight = 270;

// Wide windows: a narrow column on each side leaves the board most of the width.
constexpr float kColumnWidth = 160;
constexpr float kColumnHeight = 600;
constexpr float kMargin = 8;
constexpr float kRightColumnX = -kMargin - kColumnWidth / 2;

void Put(GameObject* object, Vector2 anchor, Vector2 at, float scale = 1) {
    object->Rect().anchorMin = object->Rect().anchorMax = anchor;
    object->Rect().pivot = kCentre;
    object->localPosition = at;
    object->localScale = {scale, scale};
}

void Put(engine::Button* button, Vector2 anchor, Vector2 at, float scale = 1) {
    Put(button->gameObject, anchor, at, scale);
}

// A card standing on one edge of the screen.
void Card(GameObject* object, Vector2 edge, Vector2 at, Vector2 size) {
    object->Rect().anchorMin = object->Rect().anchorMax = edge;
    object->Rect().pivot = edge;
    object->Rect().sizeDelta = size;
    object->localPosition = at;
}

void Children(GameObject* group, float scale, Vector2 (*at)(int index)) {
    int index = 0;
    for (const auto& child : group->Children()) {
        child->localPosition = at(index++);
        child->localScale = {scale, scale};
    }
}

// Caption and value of one figure, side by side or the caption above the value.
void ArrangeInfo(GameObject* info, bool stacked) {
    GameObject* caption = info->Children()[0].get();
    GameObject* value = info->Children()[1].get();
    engine::Text* captionText = caption->GetComponent<engine::Text>();
    engine::Text* valueText = value->GetComponent<engine::Text>();
    if (stacked) {
        info->Rect().sizeDelta = {150, 80};
        caption->localPosition = {0, 20};
        caption->Rect().sizeDelta = {150, 34};
        value->localPosition = {0, -16};
        value->Rect().sizeDelta = {150, 44};
        captionText->fontSize = 24;
        valueText->fontSize = 36;
        captionText->hAlign = valueText->hAlign = engine::Text::HAlign::Center;
        return;
    }
    // The values are short; the captions of some languages are long.
    caption->localPosition = {-70, 0};
    caption->Rect().sizeDelta = {280, 50};
    value->localPosition = {140, 0};
    value->Rect().sizeDelta = {120, 50};
    captionText->hAlign = engine::Text::HAlign::Right;
    valueText->hAlign = engine::Text::HAlign::Left;
}

// Above the board: navigation, clock, coins and the figures of the picture. Below it, within
// reach of the thumb: hint, undo, lives, the marking modes and the six colours.
void PlaceTall(game::UI& ui, const BarGroups& g, float drop) {
    Card(ui.topUI, kTop, {0, -kTopGap - drop}, {1346, kTopHeight});
    const float rowA = 22, rowB = -48;
    constexpr float kRound = 0.92f;
    Put(ui.back, kCentre, {-600, rowA}, kRound);
    Put(ui.replay, kCentre, {-484, rowA}, kRound);
    Put(ui.time->gameObject, kCentre, {-170, rowA});
    Put(g.coins, kCentre, {250, rowA});
    Put(ui.addCoins, kCentre, {484, rowA}, kRound);
    Put(ui.settings, kCentre, {600, rowA}, kRound);
    for (int i = 0; i < 3; ++i) {
        Put(g.info[i], kCentre, {(i - 1) * 440.0f, rowB});
        ArrangeInfo(g.info[i], false);
    }

    Card(g.panel, kBottom, {0, kBottomGap}, {1346, kBottomHeight});
    const float rowD = 205, rowC = 85;
    Put(ui.hint, kBottom, {-600, rowD});
    Put(ui.undo, kBottom, {-480, rowD});
    Put(g.heartSlots, kBottom, {0, rowD});
    Put(g.hearts, kBottom, {0, rowD});
    for (GameObject* modes : {g.mode, g.modeSelected}) {
        Put(modes, kBottom, {540, rowD});
        Children(modes, 1, [](int i) { return Vector2{(i - 0.5f) * 124, 0}; });
    }
    Put(g.buttons, kBottom, {0, rowC});
    Children(g.buttons, 1, [](int i) { return Vector2{(i - 2.5f) * 185, 0}; });
}

// Left of the board: navigation, coins, clock and figures. Right of it: lives, the colours in
// two columns, the marking modes, hint and undo.
void PlaceWide(game::UI& ui, const BarGroups& g) {
    Card(ui.topUI, kLeft, {kMargin, 0}, {kColumnWidth, kColumnHeight});
    constexpr float kRound = 0.7f;
    Put(ui.back, kCentre, {-38, 250}, kRound);
    Put(ui.settings, kCentre, {38, 250}, kRound);
    Put(ui.replay, kCentre, {-38, 168}, kRound);
    Put(ui.addCoins, kCentre, {38, 168}, kRound);
    Put(g.coins, kCentre, {0, 96}, 0.62f);
    Put(ui.time->gameObject, kCentre, {0, 32}, 0.62f);
    for (int i = 0; i < 3; ++i) {
        Put(g.info[i], kCentre, {0, -52 - 90.0f * i});
        ArrangeInfo(g.info[i], true);
    }

    Card(g.panel, kRight, {-kMargin, 0}, {kColumnWidth, kColumnHeight});
    const float x = kRightColumnX;
    Put(g.heartSlots, kRight, {x, 250}, 0.55f);
    Put(g.hearts, kRight, {x, 250}, 0.55f);
    Put(g.buttons, kRight, {x, 62});
    Children(g.buttons, 0.52f, [](int i) {
        return Vector2{(i % 2 - 0.5f) * 78, (1 - i / 2) * 80.0f};
    });
    for (GameObject* modes : {g.mode, g.modeSelected}) {
        Put(modes, kRight, {x, -108});
        Children(modes, 0.65f, [](int i) { return Vector2{(i - 0.5f) * 78, 0}; });
    }
    Put(ui.hint, kRight, {x - 38, -200}, kRound);
    Put(ui.undo, kRight, {x + 38, -200}, kRound);
}

} // namespace

bool IsTall() {
    const Vector2 screen = engine::Scene::ScreenSize();
    return screen.x < screen.y;
}

void Place(game::UI& ui, const BarGroups& groups) {
    if (IsTall()) {
        // A very tall phone keeps the top card below the rounded corners and the notch.
        const engine::Vector2 screen = engine::Scene::ScreenSize();
        const float drop = screen.x / screen.y < game::UI::kTallRatio ? game::UI::kTallDrop : 0;
        PlaceTall(ui, groups, drop);
        const float top = drop + kTopGap + kTopHeight;
        ui.pavlon->keepClear = {0, std::max(top, kBottomGap + kBottomHeight) + kClearance};
    } else {
        PlaceWide(ui, groups);
        ui.pavlon->keepClear = {kMargin + kColumnWidth + kColumnClearance, 0};
    }
}

} // namespace BarLayout
