#include "screens/BarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"
#include "game/boot/GameVariant.h"

#include <algorithm>
#include <string>

namespace screens {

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

// Tall screens: the card above the board and the one below it. On a phone held upright (1366
// units across some 375 CSS pixels) every button a finger presses is at least 44 CSS pixels
// (160 units) with 8 (32 units) between.
constexpr float kTopGap = 6;
constexpr float kBottomGap = 10;
struct TallBar {
    float topHeight, bottomHeight;
    float rowA, rowB;             // the top card's buttons and figures
    float rowC, rowD;             // the bottom card's colours and the row above them
    float topRound, outer, inner; // the top card's round buttons: side, x of the two pairs
    float time, coins;
    float bottomRound, hint, undo; // hint and undo: side and x
    float modes, modeStep, modeSide;
    float colourStep, colourSide;
};
constexpr TallBar kDesktopTall{.topHeight = 146,
                               .bottomHeight = 270,
                               .rowA = 22,
                               .rowB = -48,
                               .rowC = 85,
                               .rowD = 205,
                               .topRound = 104 * 0.92f,
                               .outer = 600,
                               .inner = 484,
                               .time = -170,
                               .coins = 250,
                               .bottomRound = 104,
                               .hint = -600,
                               .undo = -480,
                               .modes = 540,
                               .modeStep = 124,
                               .modeSide = 112,
                               .colourStep = 185,
                               .colourSide = 140};
constexpr float kFinger = 160, kFingerStep = kFinger + 32;
constexpr float kOuter = 673 - 16 - kFinger / 2, kInner = kOuter - kFingerStep;
constexpr TallBar kPhoneTall{.topHeight = 250,
                             .bottomHeight = 392,
                             .rowA = 36,
                             .rowB = -86,
                             .rowC = 16 + kFinger / 2,
                             .rowD = 16 + kFinger / 2 + kFingerStep,
                             .topRound = kFinger,
                             .outer = kOuter,
                             .inner = kInner,
                             .time = -150,
                             .coins = 170,
                             .bottomRound = kFinger,
                             .hint = -kOuter,
                             .undo = -kInner,
                             .modes = (kOuter + kInner) / 2,
                             .modeStep = kFingerStep,
                             .modeSide = kFinger,
                             .colourStep = kFingerStep,
                             .colourSide = kFinger};

const TallBar& TallBarHere() {
    return game::GameVariant::IsDesktop() ? kDesktopTall : kPhoneTall;
}

// Wide windows: a narrow column on each side leaves the board most of the width. On a phone
// held sideways (1366 units across some 844 CSS pixels) its buttons keep 8 CSS pixels (13
// units) between them, which takes a little more room than the desktop's.
struct Columns {
    float width;
    float across; // between the centres of two buttons side by side
    float down;   // between the centres of two rows of buttons
};
constexpr Columns kDesktopColumns{160, 78, 80};
constexpr Columns kPhoneColumns{176, 86, 86};
constexpr float kColumnHeight = 600;
constexpr float kMargin = 8;

const Columns& ColumnsHere() {
    return game::GameVariant::IsDesktop() ? kDesktopColumns : kPhoneColumns;
}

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

template <typename At> void Children(GameObject* group, float scale, At at) {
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
    const TallBar& b = TallBarHere();
    Card(ui.topUI, kTop, {0, -kTopGap - drop}, {1346, b.topHeight});
    const auto side = [](GameObject* object) { return object->Rect().sizeDelta.x; };
    const float round = b.topRound / side(ui.back->gameObject);
    Put(ui.back, kCentre, {-b.outer, b.rowA}, round);
    Put(ui.replay, kCentre, {-b.inner, b.rowA}, round);
    Put(ui.time->gameObject, kCentre, {b.time, b.rowA});
    Put(g.coins, kCentre, {b.coins, b.rowA});
    Put(ui.addCoins, kCentre, {b.inner, b.rowA}, round);
    Put(ui.settings, kCentre, {b.outer, b.rowA}, round);
    for (int i = 0; i < 3; ++i) {
        Put(g.info[i], kCentre, {(i - 1) * 440.0f, b.rowB});
        ArrangeInfo(g.info[i], false);
    }

    Card(g.panel, kBottom, {0, kBottomGap}, {1346, b.bottomHeight});
    const float bottomRound = b.bottomRound / side(ui.hint->gameObject);
    Put(ui.hint, kBottom, {b.hint, b.rowD}, bottomRound);
    Put(ui.undo, kBottom, {b.undo, b.rowD}, bottomRound);
    Put(g.heartSlots, kBottom, {0, b.rowD});
    Put(g.hearts, kBottom, {0, b.rowD});
    for (GameObject* modes : {g.mode, g.modeSelected}) {
        Put(modes, kBottom, {b.modes, b.rowD});
        Children(modes, b.modeSide / side(modes->Children()[0].get()), [&b](int i) {
            return Vector2{(i - 0.5f) * b.modeStep, 0};
        });
    }
    Put(g.buttons, kBottom, {0, b.rowC});
    Children(g.buttons, b.colourSide / side(g.buttons->Children()[0].get()), [&b](int i) {
        return Vector2{(i - 2.5f) * b.colourStep, 0};
    });
}

// Left of the board: navigation, coins, clock and figures. Right of it: lives, the colours in
// two columns, the marking modes, hint and undo.
void PlaceWide(game::UI& ui, const BarGroups& g) {
    const Columns& c = ColumnsHere();
    Card(ui.topUI, kLeft, {kMargin, 0}, {c.width, kColumnHeight});
    constexpr float kRound = 0.7f;
    // The desktop's pairs of round buttons stand a little closer than its other buttons.
    const float pair = game::GameVariant::IsDesktop() ? 76 : c.across;
    Put(ui.back, kCentre, {-pair / 2, 250}, kRound);
    Put(ui.settings, kCentre, {pair / 2, 250}, kRound);
    Put(ui.replay, kCentre, {-pair / 2, 250 - std::max(82.0f, c.down)}, kRound);
    Put(ui.addCoins, kCentre, {pair / 2, 250 - std::max(82.0f, c.down)}, kRound);
    Put(g.coins, kCentre, {0, 96}, 0.62f);
    Put(ui.time->gameObject, kCentre, {0, 32}, 0.62f);
    for (int i = 0; i < 3; ++i) {
        Put(g.info[i], kCentre, {0, -52 - 90.0f * i});
        ArrangeInfo(g.info[i], true);
    }

    Card(g.panel, kRight, {-kMargin, 0}, {c.width, kColumnHeight});
    const float x = -kMargin - c.width / 2;
    Put(g.heartSlots, kRight, {x, 250}, 0.55f);
    Put(g.hearts, kRight, {x, 250}, 0.55f);
    const float colours = 62 + (c.down - 80);
    Put(g.buttons, kRight, {x, colours});
    Children(g.buttons, 0.52f, [&c](int i) {
        return Vector2{(i % 2 - 0.5f) * c.across, (1 - i / 2) * c.down};
    });
    const float modesY = std::min(-108.0f, colours - 2 * c.down);
    for (GameObject* modes : {g.mode, g.modeSelected}) {
        Put(modes, kRight, {x, modesY});
        Children(modes, 0.65f, [&c](int i) { return Vector2{(i - 0.5f) * c.across, 0}; });
    }
    const float hintY = std::min(-200.0f, modesY - c.down);
    Put(ui.hint, kRight, {x - pair / 2, hintY}, kRound);
    Put(ui.undo, kRight, {x + pair / 2, hintY}, kRound);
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
        const float top = drop + kTopGap + TallBarHere().topHeight;
        ui.pavlon->keepClear = {0, std::max(top, kBottomGap + TallBarHere().bottomHeight) +
                                       kClearance};
    } else {
        PlaceWide(ui, groups);
        ui.pavlon->keepClear = {kMargin + ColumnsHere().width + kColumnClearance, 0};
    }
}

} // namespace BarLayout

} // namespace screens
