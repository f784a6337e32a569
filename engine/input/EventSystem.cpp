#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {
struct RoutingState {
    GameObject* pressed = nullptr;
    int pressedButton = 0;
    InputField* focus = nullptr;
};
RoutingState& State() {
    static RoutingState state;
    return state;
}

GameObject* HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->enabled && c->WantsPointer()) return o;
    return nullptr;
}

template <typename Call> void Deliver(GameObject* target, Call call) {
    if (!target || target->IsDestroyed()) return;
    // Handlers may add components: walk a copy.
    std::vector<Component*> components;
    for (auto& c : target->Components()) components.push_back(c.get());
    for (Component* c : components)
        if (c->enabled && c->WantsPointer() && !target->IsDestroyed()) call(*c);
}
} // namespace

void EventSystem::Route(const Input::Raw& raw, Vector2 units, GameObject* screenRoot, GameObject* overlayRoot) {
    RoutingState& s = State();
    if (raw.kind == Input::RawKind::TextTyped) {
        if (s.focus && s.focus->gameObject && !s.focus->gameObject->IsDestroyed()) s.focus->Type(raw.text);
        return;
    }
    if (raw.kind == Input::RawKind::Escape) return;
    PointerEvent event{raw.pixels, units, raw.button, s.pressed};
    switch (raw.kind) {
    case Input::RawKind::Down: {
        if (s.pressed) return; // one press at a time
        Graphic* hit = overlayRoot ? Canvas::HitTest(*overlayRoot, units) : nullptr;
        if (!hit && screenRoot) hit = Canvas::HitTest(*screenRoot, units);
        GameObject* target = hit ? HandlerOf(hit->gameObject) : nullptr;
        if (s.focus && (!target || target != s.focus->gameObject)) SetFocus(nullptr);
        if (!target) return;
        s.pressed = target;
        s.pressedButton = raw.button;
        event.pressed = target;
        Deliver(target, [&](Component& c) { c.OnPointerDown(event); });
        break;
    }
    case Input::RawKind::Move:
        if (s.pressed) Deliver(s.pressed, [&](Component& c) { c.OnPointerMove(event); });
        break;
    case Input::RawKind::Up:
        if (!s.pressed || raw.button != s.pressedButton) return;
        {
            GameObject* target = s.pressed;
            s.pressed = nullptr;
            Deliver(target, [&](Component& c) { c.OnPointerUp(event); });
        }
        break;
    default:
        break;
    }
}

GameObject* EventSystem::Pressed() { return State().pressed; }
void EventSystem::SetFocus(InputField* field) {
    RoutingState& s = State();
    if (s.focus == field) return;
    if (s.focus) s.focus->SetFocused(false);
    s.focus = field;
    if (field) field->SetFocused(true);
}
InputField* EventSystem::Focus() { return State().focus; }

void EventSystem::Forget(const GameObject* object) {
    RoutingState& s = State();
    if (s.pressed == object) s.pressed = nullptr;
    if (s.focus && s.focus->gameObject == object) s.focus = nullptr;
}

void EventSystem::Reset() { State() = RoutingState{}; }

} // namespace engine
