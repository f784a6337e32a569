#include "screens/WindowParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"

#include <algorithm>

namespace screens {

namespace WindowParts {
namespace {
constexpr float kScreenMargin = 40;
constexpr float kTitleHeight = 100;
constexpr float kTitleFontSize = 62;
constexpr float kCaptionFontSize = 50;
constexpr float kButtonRowLift = 50; // from the panel's lower edge to its buttons
// A phone held upright shows the same window larger, so that its text reads as well.
constexpr float kPortraitScale = 1.25f;

// Backdrop multiplies by this scale and PanelSize divides by it, so both must use the same value.
// A square screen counts as wide.
float ContentScale() {
    const engine::Vector2 screen = engine::Scene::ScreenSize();
    return screen.y > screen.x ? kPortraitScale : 1.0f;
}

engine::Text* AddButtonText(engine::GameObject& object, const std::string& key, float fontSize) {
    engine::Text* text = Layout::AddText(object, key, fontSize, engine::Color::White());
    text->bold = true;
    text->wrap = false;
    text->outlineWidth = 2;
    text->outlineColor = {0.05f, 0.15f, 0.35f, 0.5f};
    object.AddComponent<game::LocalizedString>();
    return text;
}
} // namespace

engine::GameObject* Backdrop(engine::GameObject& parent, const std::string& name,
                             engine::Color color) {
    engine::GameObject* window = Layout::Stretched(parent, name);
    Layout::AddImage(*window, "", color);
    return window;
}

engine::Vector2 FitPanel(engine::GameObject& window, engine::Vector2 wanted,
                         engine::Vector2 least) {
    const engine::Vector2 screen = engine::Scene::ScreenSize();
    const float content = ContentScale();
    const engine::Vector2 room =
        screen * (1 / content) - engine::Vector2{2 * kScreenMargin, 2 * kScreenMargin};
    const engine::Vector2 panel{std::clamp(room.x, std::min(least.x, wanted.x), wanted.x),
                                std::clamp(room.y, std::min(least.y, wanted.y), wanted.y)};
    const float scale = content * std::min({1.0f, room.x / panel.x, room.y / panel.y});
    window.localScale = {scale, scale};
    window.Rect().sizeDelta = screen * (1 / scale) - screen;
    return panel;
}

engine::GameObject* Panel(engine::GameObject& window, engine::Vector2 size) {
    engine::GameObject* panel = Layout::Object(window, "panel", {0, 0}, size);
    Layout::AddImage(*panel, "panel");
    return panel;
}

float TitleY(engine::Vector2 panel) {
    return panel.y / 2 - 100;
}

float ButtonRowY(engine::Vector2 panel) {
    // The row's centre, not its edge: a panel 620 high gives -310 + 50 + 60 = -200.
    return -panel.y / 2 + kButtonRowLift + kButtonSize.y / 2;
}

void BodyBox(engine::Vector2 panel, float top, engine::Vector2& centre, engine::Vector2& size) {
    // The body stops 30 above the buttons' upper edge. The caller has to pass a top above that
    // line, or the height comes out negative.
    const float bottom = ButtonRowY(panel) + kButtonSize.y / 2 + 30;
    size = {panel.x - 2 * kInset, top - bottom};
    centre = {0, (top + bottom) / 2};
}

engine::Image* Icon(engine::GameObject& parent, const std::string& name, const std::string& picture,
                    engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject* object = Layout::Object(parent, name, centre, size);
    engine::Image* icon = Layout::AddImage(*object, picture);
    icon->aspect = engine::Image::Aspect::Fit;
    // The icon lies over other things, such as a button's face, and must not catch presses meant
    // for them.
    icon->raycastTarget = false;
    return icon;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                    engine::Vector2 size, float fontSize) {
    engine::GameObject* object = Layout::Object(parent, name, centre, size);
    engine::Text* label = Layout::AddText(*object, "", fontSize, kTextColor);
    label->wrap = true;
    label->shrinkToFit = true;
    return label;
}

engine::Text* LocalizedLabel(engine::GameObject& parent, const std::string& name,
                             const std::string& key, engine::Vector2 centre, engine::Vector2 size,
                             float fontSize) {
    engine::Text* label = Label(parent, name, centre, size, fontSize);
    // The text has to hold the key, since the component is given no key of its own.
    label->text = key;
    label->gameObject->AddComponent<game::LocalizedString>();
    return label;
}

engine::Text* Title(engine::GameObject& parent, const std::string& key, engine::Vector2 centre,
                    float width) {
    engine::Text* title =
        LocalizedLabel(parent, "title", key, centre, {width, kTitleHeight}, kTitleFontSize);
    title->bold = true;
    title->color = kTitleColor;
    return title;
}

engine::Button* PillButton(engine::GameObject& parent, const std::string& name,
                           engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = Layout::Object(parent, name, position, size);
    engine::Image* face = Layout::AddImage(*object, "button");
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The button swaps the face for this picture while it is held down.
    button->pressedSprite = UiArt::Picture("button_pressed");
    return button;
}

engine::Text* Caption(engine::Button& button, const std::string& name, const std::string& key) {
    engine::GameObject* object = Layout::Stretched(*button.gameObject, name);
    // Inside the face, clear of the lip along the lower edge.
    object->Rect().sizeDelta = {-60, -44};
    // The box is 30 in from each side and 22 from top and bottom; raising it by 4 leaves 18 above
    // and 26 below, where the lip is.
    object->localPosition = {0, 4};
    return AddButtonText(*object, key, kCaptionFontSize);
}

engine::Text* ButtonText(engine::GameObject& parent, const std::string& name,
                         const std::string& key, engine::Vector2 centre, engine::Vector2 size,
                         float fontSize) {
    return AddButtonText(*Layout::Object(parent, name, centre, size), key, fontSize);
}

} // namespace WindowParts

} // namespace screens
