#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Slider::Awake() {
    SetValueWithoutNotify(value);
}

float Slider::NormalizedValue() const {
    // An empty or inverted range has no fraction; this also keeps the division below from dividing
    // by zero.
    if (maxValue <= minValue) return 0;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // std::clamp needs its lower bound not to exceed its upper one, so an inverted range collapses
    // to minValue: 5 to 2 gives 5.
    value = std::clamp(newValue, minValue, std::max(minValue, maxValue));
    ShowValue();
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: asking for 1.5 on a 0 to 1 slider already at 1 calls no handler.
    if (value == old) return;
    // A handler may remove or add handlers: call a copy.
    const std::vector<Handler> calling = handlers;
    for (const auto& h : calling)
        h(value);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (fillRect) {
        if (fillRect->type == Image::Type::FilledHorizontal) {
            fillRect->fillAmount = t;
        } else {
            RectTransform& fill = fillRect->gameObject->Rect();
            fill.anchorMin.x = 0;
            fill.anchorMax.x = t;
        }
    }
    if (handleRect) {
        RectTransform& handle = handleRect->Rect();
        handle.anchorMin.x = handle.anchorMax.x = t;
    }
}

bool Slider::CanDrag() const {
    return interactable && ActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject);
}

void Slider::SetFromPointer(const PointerEvent& e) {
    Vector2 lowerLeft, size;
    gameObject->LocalRect(lowerLeft, size);
    if (size.x <= 0) return;
    const Vector2 local = gameObject->LocalToRoot().Inverse().Apply(e.position);
    // A pointer past either end counts as that end. In a range of 10 to 20, a press a quarter of
    // the way along gives t = 0.25 and the value 12.5.
    const float t = std::clamp((local.x - lowerLeft.x) / size.x, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (e.button != 0 || !CanDrag()) return;
    dragging = true;
    SetFromPointer(e);
}

void Slider::OnPointerMove(const PointerEvent& e) {
    // Checked again on each move, so a slider disabled in mid-drag stops following at once, though
    // `dragging` stays set until the release.
    if (dragging && CanDrag()) SetFromPointer(e);
}

void Slider::OnPointerUp(const PointerEvent&) {
    dragging = false;
}

} // namespace engine
