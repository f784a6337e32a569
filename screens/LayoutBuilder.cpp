#include "screens/LayoutBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiArt.h"

namespace screens {

namespace Layout {

engine::GameObject* Object(engine::GameObject& parent, const std::string& name,
                           engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = parent.AddChild(name);
    object->localPosition = position;
    object->Rect().sizeDelta = size;
    return object;
}

engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = parent.AddChild(name);
    object->Rect().Stretch();
    return object;
}

engine::Image* AddImage(engine::GameObject& object, const std::string& uiPicture,
                        engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    // An empty name leaves the sprite for the caller to set.
    if (!uiPicture.empty()) UiArt::Apply(*image, uiPicture);
    // Set after Apply, so the caller's tint stands.
    image->color = color;
    return image;
}

float TurningLightSteps() {
    constexpr float kCpuSteps = 15;
    const engine::Renderer* renderer = engine::Renderer::Current();
    // Having no renderer also gives 0.
    return renderer && renderer->DrawsWindowOnCpu() ? kCpuSteps : 0;
}

engine::Text* AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::Color color) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Text lets presses through to the control it labels.
    label->raycastTarget = false;
    return label;
}

} // namespace Layout

} // namespace screens
