#include "screens/ProfileWindowsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "game/menus/NewGame.h"
#include "game/menus/Profiles.h"
#include "game/windows/BackdropFade.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

#include <algorithm>
#include <string>

using namespace game;

namespace screens {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace WindowParts;

constexpr float kRowHeight = 120; // at most
constexpr float kRowGap = 14;
constexpr Color kRowColor{0.93f, 0.95f, 0.99f, 1};

// A window that pops open over a darkened screen, its panel fitted as FitPanel does.
template <typename Window>
Window* PopUp(GameObject& root, const std::string& name, Vector2 wanted, Vector2 least,
              Vector2& panel) {
    GameObject* object = Backdrop(root, name, Color::Black().WithAlpha(kBackdropAlpha));
    object->AddComponent<engine::CanvasGroup>();
    auto* window = object->AddComponent<Window>();
    panel = FitPanel(*object, wanted, least);
    window->maxScale = object->localScale.x;
    return window;
}

engine::Image* Sliced(GameObject& object, const std::string& art, float unitsPerPixel) {
    engine::Image* image = Layout::AddImage(object);
    UiArt::Apply(*image, art, unitsPerPixel);
    return image;
}

// A row's plate marks its profile when pressed.
void RowPlate(GameObject& window, int row, float y, Vector2 size) {
    GameObject* plate = Layout::Object(window, "profile" + std::to_string(row), {0, y}, size);
    engine::Image* face = Layout::AddImage(*plate, "level_card", kRowColor);
    auto* button = plate->AddComponent<engine::Button>();
    button->targetGraphic = face;
}

// A row's profile name and its stars.
void RowLabels(GameObject& window, int row, float y, Vector2 size) {
    const std::string p = std::to_string(row);
    // The text shrinks with its row: a row 120 high would give 54 and is capped at 48, while a row
    // 80 high gets 36.
    const float font = std::min(48.0f, size.y * 0.45f);
    engine::Text* name =
        Label(window, "player" + p, {-size.x * 0.12f, y}, {size.x * 0.66f, size.y * 0.7f}, font);
    name->hAlign = engine::Text::HAlign::Left;
    name->wrap = false;
    name->richText = false; // a typed name, shown as typed
    const float starsWidth = size.x * 0.18f;
    engine::Text* stars =
        Label(window, "time" + p, {size.x * 0.36f, y}, {starsWidth, size.y * 0.7f}, font);
    stars->bold = true;
    stars->wrap = false;
    stars->hAlign = engine::Text::HAlign::Left;
    // Left of the count, hidden with it.
    const float icon = font * 1.2f;
    // The icon is a child of the count, so its offset runs from the count's centre: half the
    // label, half the icon and 8 more leave a gap of 8 between them.
    Icon(*stars->gameObject, "star", "star", {-starsWidth / 2 - icon / 2 - 8, 0}, {icon, icon});
}

void BuildProfiles(GameObject& root) {
    Vector2 panel;
    Profiles* profiles = PopUp<Profiles>(
        root, "Profiles", {1100, 330 + Profiles::kSlots * (kRowHeight + kRowGap) + kButtonSize.y},
        {960, 760}, panel);
    GameObject& window = *profiles->gameObject;
    Panel(window, panel);
    Title(window, "profiles", {0, TitleY(panel)}, panel.x - 2 * kInset);
    const float width = panel.x - 2 * kInset;
    // The rows share the room between the title and the buttons.
    // A short window (a wide screen) keeps its rows readable with lower buttons.
    const bool low = panel.y < 900;
    const Vector2 button{std::min(kButtonSize.x, (width - 2 * kButtonGap) / 3),
                         low ? 96.0f : kButtonSize.y};
    const float buttonY = -panel.y / 2 + 40 + button.y / 2;
    const float first = TitleY(panel) - (low ? 50.0f : 70.0f);
    const float last = buttonY + button.y / 2 + 24;
    const float pitch = std::min(kRowHeight + kRowGap, (first - last) / Profiles::kSlots);
    const Vector2 row{width, pitch - kRowGap};
    auto rowY = [&](int r) { return first - (r - 0.5f) * pitch; };
    for (int r = 1; r <= Profiles::kSlots; ++r)
        RowPlate(window, r, rowY(r), row);
    // The marker rings its row's plate; the names and stars stay above it.
    GameObject* marker = Layout::Object(window, "selected", {0, rowY(1)}, row + Vector2{24, 24});
    Sliced(*marker, "selection_ring", 0.6f)->raycastTarget = false;
    for (int r = 1; r <= Profiles::kSlots; ++r)
        RowLabels(window, r, rowY(r), row);
    // Three buttons side by side inside the panel.
    const char* buttons[] = {"select", "new", "delete"};
    for (int i = 0; i < 3; ++i)
        Caption(
            *PillButton(window, buttons[i], {(i - 1) * (button.x + kButtonGap), buttonY}, button),
            std::string(buttons[i]) + "Text", buttons[i]);
}

engine::InputField* NameField(GameObject& window, Vector2 at, Vector2 size) {
    GameObject* object = Layout::Object(window, "InputField", at, size);
    Sliced(*object, "input_field", 0.8f);
    auto* field = object->AddComponent<engine::InputField>();
    field->characterLimit = 24;
    // Leaves 35 free at the left and right and 15 above and below. The typed text and the
    // placeholder share this box, size and alignment, so typing starts where the hint stood.
    const Vector2 inner = size - Vector2{70, 30};
    field->textComponent = Label(*object, "text", {0, 0}, inner, 56);
    field->textComponent->wrap = false;
    field->textComponent->richText = false;
    field->textComponent->hAlign = engine::Text::HAlign::Left;
    field->placeholder = LocalizedLabel(*object, "placeholder", "name", {0, 0}, inner, 56);
    field->placeholder->hAlign = engine::Text::HAlign::Left;
    field->placeholder->color = {0.55f, 0.58f, 0.66f, 1};
    return field;
}

void BuildNewGame(GameObject& root) {
    Vector2 panel;
    NewGame* names = PopUp<NewGame>(root, "NewGame", {1040, 600}, {860, 480}, panel);
    GameObject& window = *names->gameObject;
    Panel(window, panel);
    Title(window, "enterprofile", {0, TitleY(panel)}, panel.x - 2 * kInset);
    const float fieldY = (TitleY(panel) + ButtonRowY(panel)) / 2;
    NameField(window, {0, fieldY}, {panel.x - 2 * kInset, 130});
    const float x = (kButtonSize.x + kButtonGap) / 2;
    Caption(*PillButton(window, "msgboxyes", {-x, ButtonRowY(panel)}), "yesText", "msgboxyes");
    Caption(*PillButton(window, "msgboxno", {x, ButtonRowY(panel)}), "noText", "msgboxno");
    Caption(*PillButton(window, "msgboxok", {0, ButtonRowY(panel)}), "okText", "msgboxok");
}

} // namespace

// The name window comes second so that it is drawn above the profile window.
void BuildProfileWindows(GameObject& root) {
    BuildProfiles(root);
    BuildNewGame(root);
}

} // namespace screens
