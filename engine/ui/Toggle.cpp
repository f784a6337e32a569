#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::Awake() {
    ShowState();
}

void Toggle::Update() {
    // isOn is public and may be written directly, so the graphic is brought into line on each
    // update.
    ShowState();
}

void Toggle::ShowState() {
    if (graphic) graphic->SetActive(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (isOn == on) {
        // isOn may already have been set directly, so the graphic is refreshed even though no
        // handler is called.
        ShowState();
        return;
    }
    SetIsOnWithoutNotify(on);
    // A handler may remove or add handlers: call a copy.
    const std::vector<Handler> calling = handlers;
    for (const auto& h : calling)
        h(isOn);
}

bool Toggle::CanClick() const {
    return interactable && ActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject);
}

bool Toggle::IsOver(const PointerEvent& e) const {
    // Without a rectangle there is nothing to test against, so a release anywhere counts.
    if (!gameObject->rect) return true;
    return gameObject->RectContainsLocal(gameObject->LocalToRoot().Inverse().Apply(e.position));
}

void Toggle::OnPointerDown(const PointerEvent& e) {
    pressed = e.button == 0 && CanClick();
}

void Toggle::OnPointerUp(const PointerEvent& e) {
    if (!pressed) return;
    pressed = false;
    // CanClick is asked again because the toggle may have been disabled since the press.
    if (IsOver(e) && CanClick()) SetIsOn(!isOn);
}

void Toggle::OnPointerCancel(const PointerEvent&) {
    pressed = false;
}

} // namespace engine
