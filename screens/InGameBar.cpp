#include "screens/InGameBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Colorbutton.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"
#include "game/content/LocalizedString.h"
#include "game/puzzle/ColorSymbol.h"
#include "game/puzzle/Scoring.h"
#include "screens/BarLayout.h"
#include "screens/Controls.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

#include <string>

using namespace game;

namespace screens {

namespace {
using Controls::MakeButton;
using Controls::Overlay;
using Controls::RoundButton;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kColorButtons = 6;
constexpr Color kBadgeColor{0.2f, 0.24f, 0.33f, 1};
constexpr Color kInviteColor{0.22f, 0.66f, 0.33f, 1};
constexpr Color kModeFace{0.84f, 0.87f, 0.93f, 1};
// Marking empty turns every paint stroke into a mistake: while it is chosen it is lit (the
// amber of its pointer art).
constexpr Color kModeLit{1, 0.698f, 0.243f, 1};
constexpr Color kPanelColor{1, 1, 1, 0.9f};
constexpr Color kCaptionColor{0.38f, 0.41f, 0.5f, 1};

// An overlay over the whole parent; presses pass through unless the caller turns them on, as
// ColorButton does.
engine::Image* Covering(GameObject& parent, const std::string& name, const std::string& picture,
                        Color color = Color::White()) {
    return Overlay(parent, name, picture, {0, 0}, {1, 1}, color);
}

engine::Text* Label(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                    float fontSize, Color color = WindowParts::kTextColor) {
    GameObject* object = Layout::Object(parent, name, at, size);
    engine::Text* label = Layout::AddText(*object, "", fontSize, color);
    label->wrap = false;
    return label;
}

// A small chip at the upper right of a button.
GameObject* Badge(GameObject& button, const std::string& name, Color color) {
    // On a round button 104 wide the chip's right edge is at 38 + 26 = 64, so it stands out 12
    // beyond the button's edge at 52.
    GameObject* badge = Layout::Object(button, name, {38, 36}, {52, 52});
    Layout::AddImage(*badge, "colorbutton", color)->raycastTarget = false;
    return badge;
}

engine::Text* CountBadge(GameObject& button, const std::string& name) {
    GameObject* badge = Badge(button, name + "Badge", kBadgeColor);
    engine::Text* count = Label(*badge, name, {0, 2}, {46, 44}, 32, Color::White());
    count->bold = true;
    return count;
}

Colorbutton* ColorButton(GameObject& parent, int index) {
    GameObject* object = Layout::Object(parent, std::to_string(index), {0, 0}, {140, 140});
    auto* colorbutton = object->AddComponent<Colorbutton>();
    colorbutton->padlock = Layout::Stretched(*object, "padlock");
    Covering(*colorbutton->padlock, "slot", "colorbutton", {0.8f, 0.82f, 0.87f, 0.7f});
    Overlay(*colorbutton->padlock, "lock", "padlock", {0.2f, 0.2f}, {0.8f, 0.8f});
    colorbutton->color = Covering(*object, "color", "colorbutton");
    colorbutton->color->raycastTarget = true;
    // Button i is colour i's, so its symbol is fixed; the bar gives it the ink of the colour.
    if (const auto symbol = game::SymbolOf(index)) {
        colorbutton->symbol =
            Overlay(*object, "symbol", "symbol_" + std::string(game::SymbolName(*symbol)),
                    {0.3f, 0.3f}, {0.7f, 0.7f});
        colorbutton->symbol->gameObject->SetActive(false);
    }
    colorbutton->active = Covering(*object, "active", "colorbutton_active")->gameObject;
    colorbutton->done =
        Overlay(*object, "done", "colorbutton_done", {0.15f, 0.15f}, {0.85f, 0.85f})->gameObject;
    colorbutton->button = MakeButton(*object, *colorbutton->color, "");
    return colorbutton;
}

// The tile a marking mode is chosen with, and the marker shown in its place once chosen, on
// a face of `chosenFace`.
void ModeChoice(GameObject& buttons, GameObject& markers, int index, const std::string& icon,
                Color chosenFace, UI& ui) {
    // `index` names both objects and has to match the order of the calls, as both lists are filled
    // by push_back.
    const std::string name = std::to_string(index);
    GameObject* object = Layout::Object(buttons, name, {0, 0}, {112, 112});
    ui.mode.push_back(
        MakeButton(*object, *Layout::AddImage(*object, "colorbutton", kModeFace), ""));
    // Dimmed to 55 percent on the button; the marker below shows the same icon at full strength
    // with a ring.
    Overlay(*object, "icon", icon, {0.22f, 0.22f}, {0.78f, 0.78f})->color = {1, 1, 1, 0.55f};

    GameObject* marker = Layout::Object(markers, name, {0, 0}, {112, 112});
    Layout::AddImage(*marker, "colorbutton", chosenFace);
    Overlay(*marker, "icon", icon, {0.22f, 0.22f}, {0.78f, 0.78f});
    Covering(*marker, "ring", "colorbutton_active");
    ui.modeSelected.push_back(marker);
}

// The mark-empty mode's chosen marker in small, on the upper right of the drag counter
// bubble; its ring keeps it apart from a bubble of the same colour.
GameObject* CounterMark(GameObject& counter) {
    GameObject* mark = Layout::Object(counter, "counterMark", {64, 62}, {66, 66});
    Layout::AddImage(*mark, "colorbutton", kModeLit)->raycastTarget = false;
    Overlay(*mark, "icon", "mode_empty", {0.1f, 0.1f}, {0.9f, 0.9f});
    Covering(*mark, "ring", "colorbutton_active");
    // Hidden from the start; it is reached later through ui.counterMarks.
    mark->SetActive(false);
    return mark;
}

// What shows the chosen marking mode away from its button: nothing for painting, the mode's
// mark in the counter bubble and on the pointer for marking empty.
void ModeSigns(UI& ui, Pavlon& board) {
    // Both lists are indexed by mode, so slot 0 holds an empty entry for painting. Without a
    // counter bubble slot 1 is null as well, so code that reads the marks has to allow for null.
    ui.counterMarks = {nullptr, board.counter ? CounterMark(*board.counter) : nullptr};
    ui.modePointers = {{}, {UiArt::Picture("cursor_empty"), {3, 3}}};
}

GameObject* Hearts(GameObject& parent, const std::string& name, const std::string& picture,
                   std::vector<GameObject*>* into) {
    GameObject* row = Layout::Object(parent, name, {0, 0}, {240, 80});
    for (int i = 0; i < game::kLives; ++i) {
        // With three lives the hearts are at x -80, 0 and 80, centred in the row of 240. The 1
        // taken from `i` suits that count; another kLives needs another offset.
        GameObject* heart = Layout::Object(*row, std::to_string(i), {(i - 1) * 80.0f, 0}, {72, 72});
        Layout::AddImage(*heart, picture)->raycastTarget = false;
        // Full hearts are collected for the UI; the empty slots pass null and stay plain pictures.
        if (into) into->push_back(heart);
    }
    return row;
}

// A caption in the player's language beside or above the value it names.
GameObject* Info(GameObject& parent, const std::string& name, const std::string& captionKey,
                 engine::Text*& value) {
    GameObject* info = Layout::Object(parent, name + "Info", {0, 0}, {400, 56});
    engine::Text* caption = Label(*info, "caption", {0, 0}, {190, 50}, 32, kCaptionColor);
    caption->text = captionKey;
    caption->gameObject->AddComponent<LocalizedString>();
    // `value` refers to a field of the UI, so this line also wires the label to the component.
    value = Label(*info, name, {0, 0}, {190, 50}, 42);
    value->bold = true;
    return info;
}

void BuildTopPart(GameObject& bar, UI& ui, BarGroups& groups, Pavlon& board) {
    ui.topUI = Layout::Object(bar, "topUI");
    // The panel takes presses itself, so a tap between the buttons does not fall through to what
    // lies beneath.
    Layout::AddImage(*ui.topUI, "panel", kPanelColor)->raycastTarget = true;
    ui.back = RoundButton(*ui.topUI, "back", "icon_back");
    ui.replay = RoundButton(*ui.topUI, "replay", "icon_restart");
    ui.settings = RoundButton(*ui.topUI, "settings", "icon_settings");
    ui.addCoins = RoundButton(*ui.topUI, "addCoins", "icon_coins");

    groups.coins = Layout::Object(*ui.topUI, "coins", {0, 0}, {220, 80});
    GameObject* coin = Layout::Object(*groups.coins, "coin", {-70, 0}, {72, 72});
    Layout::AddImage(*coin, "coin")->raycastTarget = false;
    board.coinTarget = coin;
    ui.coinsCount = Label(*groups.coins, "coinsCount", {40, 0}, {130, 70}, 46);
    ui.coinsCount->bold = true;
    // Left aligned, the number keeps its distance from the coin at any length: the label starts at
    // 40 - 65 = -25 and the coin ends at -70 + 36 = -34.
    ui.coinsCount->hAlign = engine::Text::HAlign::Left;

    ui.time = Label(*ui.topUI, "time", {0, 0}, {260, 80}, 66);
    ui.time->bold = true;
    groups.info[0] = Info(*ui.topUI, "size", "size", ui.size);
    groups.info[1] = Info(*ui.topUI, "mistakes", "mistakes", ui.mistakes);
    groups.info[2] = Info(*ui.topUI, "colorsLeft", "colorsleft", ui.colorsLeft);
}

void BuildPlayPart(GameObject& bar, UI& ui, BarGroups& groups) {
    // Built before the full hearts with the same size and spacing, so that full ones can lie over
    // their empty outlines.
    groups.heartSlots = Hearts(bar, "heartSlots", "heart_empty", nullptr);
    groups.hearts = Hearts(bar, "hearts", "heart", &ui.hearts);

    ui.hint = RoundButton(bar, "hint", "icon_hint");
    ui.hintLabel = CountBadge(*ui.hint->gameObject, "hintLabel");
    // Badge puts this chip exactly where the count's chip is; made later, it covers the count
    // while it is active.
    ui.addMoreHints = Badge(*ui.hint->gameObject, "addMoreHints", kInviteColor);
    Label(*ui.addMoreHints, "plus", {0, 3}, {46, 46}, 44, Color::White())->text = "+";
    ui.undo = RoundButton(bar, "undo", "icon_undo");
    ui.undoCount = CountBadge(*ui.undo->gameObject, "undoCount");

    // One group holds the buttons and the other the chosen markers, alike in size so that a marker
    // can stand in its button's place.
    groups.mode = Layout::Object(bar, "mode", {0, 0}, {240, 120});
    groups.modeSelected = Layout::Object(bar, "modeSelected", {0, 0}, {240, 120});
    ModeChoice(*groups.mode, *groups.modeSelected, 0, "mode_paint", Color::White(), ui);
    ModeChoice(*groups.mode, *groups.modeSelected, 1, "mode_empty", kModeLit, ui);

    groups.buttons = Layout::Object(bar, "buttons", {0, 0}, {1140, 150});
    for (int i = 0; i < kColorButtons; ++i)
        ui.buttons.push_back(ColorButton(*groups.buttons, i));
}

} // namespace

void BuildInGameBar(engine::GameObject& root, Pavlon& board) {
    GameObject* bar = Layout::Stretched(root, "UI");
    UI* ui = bar->AddComponent<UI>();
    ui->pavlon = &board;
    // Two groups on one object, one held by the bar and one by the board, so neither has to write
    // over the other's settings.
    ui->canvasGroup = bar->AddComponent<engine::CanvasGroup>();
    board.UICanvasGroup = bar->AddComponent<engine::CanvasGroup>();

    BarGroups groups;
    // The first child of the bar, so the panel lies behind the other parts.
    groups.panel = Layout::Object(*bar, "panel");
    Layout::AddImage(*groups.panel, "panel", kPanelColor)->raycastTarget = true;
    BuildTopPart(*bar, *ui, groups, board);
    BuildPlayPart(*bar, *ui, groups);
    ModeSigns(*ui, board);
    // Has to come last, as it is given the pointers in `ui` and `groups` that the steps above
    // fill.
    BarLayout::Place(*ui, groups);
}

} // namespace screens
