#include "screens/Controls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"

namespace screens {

namespace Controls {

engine::Image* Overlay(engine::GameObject& parent, const std::string& name,
                       const std::string& picture, engine::Vector2 from, engine::Vector2 to,
                       engine::Color color) {
    engine::GameObject* object = Layout::Stretched(parent, name);
    // Stretched fills the parent; narrowing the anchors then confines the object to a share of
    // that area.
    object->Rect().anchorMin = from;
    object->Rect().anchorMax = to;
    engine::Image* image = Layout::AddImage(*object, picture, color);
    // Presses pass through to the face beneath.
    image->raycastTarget = false;
    return image;
}

engine::Button* MakeButton(engine::GameObject& object, engine::Image& face,
                           const std::string& pressedPicture) {
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = &face;
    // An empty name leaves the pressed picture unset.
    if (!pressedPicture.empty()) button->pressedSprite = UiArt::Picture(pressedPicture);
    return button;
}

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name,
                            const std::string& icon) {
    engine::GameObject* object = Layout::Object(parent, name, {0, 0}, {104, 104});
    engine::Button* button = MakeButton(*object, *Layout::AddImage(*object, "button_small_round"),
                                        "button_small_round_pressed");
    // The icon's centre is at 0.53 of the height, about 3 units above the middle of 104.
    Overlay(*object, "icon", icon, {0.22f, 0.25f}, {0.78f, 0.81f});
    return button;
}

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name,
                            const std::string& icon, engine::Vector2 at, float scale) {
    engine::Button* button = RoundButton(parent, name, icon);
    button->gameObject->localPosition = at;
    button->gameObject->localScale = {scale, scale};
    return button;
}

} // namespace Controls

} // namespace screens
