#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject->GetComponent<Image>();
}

bool Button::CanClick() const {
    return interactable && ActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject);
}

void Button::Click() {
    if (onAnyClick) onAnyClick(*this);
    // A handler may remove or add handlers: call a copy.
    const std::vector<Handler> calling = handlers;
    for (const auto& h : calling)
        h();
}

bool Button::IsOver(const PointerEvent& e) const {
    // Without an image there is no shape to test, so any position counts as over.
    if (!targetGraphic) return true;
    const Vector2 local = targetGraphic->gameObject->LocalToRoot().Inverse().Apply(e.position);
    return targetGraphic->ContainsLocal(local);
}

void Button::OnPointerDown(const PointerEvent& e) {
    if (e.button != 0 || !CanClick()) return;
    pressed = true;
    over = true;
    ShowState();
}

void Button::OnPointerMove(const PointerEvent& e) {
    if (!pressed) return;
    over = IsOver(e);
    ShowState();
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!pressed) return;
    pressed = false;
    // CanClick is asked again because the button may have been turned off during the press. The
    // state is reset before Click, so handlers see a released button.
    const bool release = IsOver(e) && CanClick();
    over = false;
    ShowState();
    if (release) Click();
}

void Button::OnPointerCancel(const PointerEvent&) {
    pressed = false;
    over = false;
    ShowState();
}

void Button::Update() {
    ShowState();
}

void Button::ShowState() {
    if (!targetGraphic) return;
    // Whatever others set on the image since our last change becomes its normal look.
    if (!captured || targetGraphic->color != appliedTint) normalTint = targetGraphic->color;
    if (!captured || targetGraphic->sprite != appliedSprite) normalSprite = targetGraphic->sprite;
    captured = true;
    const bool down = pressed && over;
    Color tint = normalTint;
    // Tints start from normalTint, not the image's current colour, so repeated calls do not darken
    // it further.
    if (down && !pressedSprite)
        tint = {normalTint.r * pressedTint.r, normalTint.g * pressedTint.g,
                normalTint.b * pressedTint.b, normalTint.a};
    if (!interactable)
        tint = {normalTint.r * disabledTint.r, normalTint.g * disabledTint.g,
                normalTint.b * disabledTint.b, normalTint.a * disabledTint.a};
    targetGraphic->color = appliedTint = tint;
    targetGraphic->sprite = appliedSprite = down && pressedSprite ? pressedSprite : normalSprite;
}

} // namespace engine
