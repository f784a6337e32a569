/*
 * Turns one raw input at a time into calls on components. Pointer input is hit-tested, the overlay
 * before the screen, and the parents of the hit graphic are searched for a component that wants
 * it; text goes straight to the focused field. The pressed object and the focus are kept between
 * calls, so moves and the release need no new hit test. Both are plain pointers, which is why
 * Forget has to be called for an object before it goes away.
 */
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
    Vector2 pressPixels;
    Vector2 pressUnits;
    InputField* focus = nullptr;
};
RoutingState& State() {
    static RoutingState state;
    return state;
}

// A disabled component, or one that wants no pointer events, does not count, whatever else it
// handles.
template <typename Wants> bool HasWanting(const GameObject& object, Wants wants) {
    for (auto& c : object.Components())
        if (c->enabled && c->WantsPointer() && wants(*c)) return true;
    return false;
}

// The search includes the starting object itself and ends with null above the root.
template <typename Wants> GameObject* NearestWanting(GameObject* from, Wants wants) {
    for (GameObject* o = from; o; o = o->Parent())
        if (HasWanting(*o, wants)) return o;
    return nullptr;
}

GameObject* HandlerOf(GameObject* hit) {
    return NearestWanting(hit, [](const Component&) { return true; });
}

bool HandlesDrag(const Component& c) {
    return c.HandlesDrag();
}

bool HandlesWheel(const Component& c) {
    return c.HandlesWheel();
}

bool HandlesPinch(const Component& c) {
    return c.HandlesPinch();
}

// The screen is tested only when the overlay has no hit at all. An overlay graphic without a
// wanting ancestor still covers the screen below it, and the result is null.
template <typename Wants>
GameObject* NearestUnder(Vector2 units, GameObject* screenRoot, GameObject* overlayRoot,
                         Wants wants) {
    Graphic* hit = overlayRoot ? Canvas::HitTest(*overlayRoot, units) : nullptr;
    if (!hit && screenRoot) hit = Canvas::HitTest(*screenRoot, units);
    return hit ? NearestWanting(hit->gameObject, wants) : nullptr;
}

// The object above the pressed one that takes over its press once it moves into a drag.
GameObject* DragTaker(const RoutingState& s, Vector2 units) {
    const Vector2 moved = units - s.pressUnits;
    // Squared lengths spare the root. Against 16 squared, 256, a move of (10, 12) gives 244 and
    // stays a press, while (12, 12) gives 288 and becomes a drag.
    if (moved.x * moved.x + moved.y * moved.y <=
        EventSystem::kDragThreshold * EventSystem::kDragThreshold)
        return nullptr;
    // An object that handles drags itself keeps its press however far it moves.
    if (HasWanting(*s.pressed, HandlesDrag)) return nullptr;
    return NearestWanting(s.pressed->Parent(), HandlesDrag);
}

// Calls the components that want pointer events. The conditions are checked again before each
// call, since an earlier handler may have disabled a component or marked the target destroyed.
template <typename Call> void Deliver(GameObject* target, Call call) {
    if (!target || target->IsDestroyed()) return;
    // Handlers may add components: walk a copy.
    std::vector<Component*> components;
    for (auto& c : target->Components())
        components.push_back(c.get());
    for (Component* c : components)
        if (c->enabled && c->WantsPointer() && !target->IsDestroyed()) call(*c);
}
} // namespace

void EventSystem::Route(const Input::Raw& raw, Vector2 units, GameObject* screenRoot,
                        GameObject* overlayRoot, Vector2 panUnits) {
    RoutingState& s = State();
    if (raw.kind == Input::RawKind::TextTyped || raw.kind == Input::RawKind::TextComposing) {
        // Text with no live field to take it is dropped.
        if (!s.focus || !s.focus->gameObject || s.focus->gameObject->IsDestroyed()) return;
        if (raw.kind == Input::RawKind::TextTyped) s.focus->Type(raw.text);
        if (raw.kind == Input::RawKind::TextComposing) s.focus->Compose(raw.text, raw.cursor);
        return;
    }
    // These kinds have no target object; Input::Apply keeps them as state to be asked for.
    if (raw.kind == Input::RawKind::Escape || raw.kind == Input::RawKind::KeyDown ||
        raw.kind == Input::RawKind::KeyUp)
        return;
    // Carries the press as it stood before this input; Down and a drag takeover replace it below.
    PointerEvent event{raw.pixels, units, raw.button, s.pressed};
    switch (raw.kind) {
    case Input::RawKind::Wheel:
        Deliver(NearestUnder(units, screenRoot, overlayRoot, HandlesWheel), [&](Component& c) {
            // The target was chosen because one of its components handles the wheel; its others
            // may not, so each is asked.
            if (c.HandlesWheel()) c.OnWheel(event, raw.wheel);
        });
        break;
    case Input::RawKind::Pinch:
        Deliver(NearestUnder(units, screenRoot, overlayRoot, HandlesPinch), [&](Component& c) {
            if (c.HandlesPinch()) c.OnPinch(event, raw.scale, panUnits);
        });
        break;
    case Input::RawKind::Cancel:
        if (GameObject* target = s.pressed) {
            // Cleared before the handlers run, so that they find no press in progress through
            // Pressed().
            s.pressed = nullptr;
            Deliver(target, [&](Component& c) { c.OnPointerCancel(event); });
        }
        break;
    case Input::RawKind::Down: {
        // A second button pressed meanwhile is ignored, and the button check under Up ignores its
        // release as well.
        if (s.pressed) return; // one press at a time
        Graphic* hit = overlayRoot ? Canvas::HitTest(*overlayRoot, units) : nullptr;
        if (!hit && screenRoot) hit = Canvas::HitTest(*screenRoot, units);
        GameObject* target = hit ? HandlerOf(hit->gameObject) : nullptr;
        // A press on nothing, or on another object, ends typing. This comes before the handlers,
        // so a field that takes the focus in OnPointerDown keeps it.
        if (s.focus && (!target || target != s.focus->gameObject)) SetFocus(nullptr);
        if (!target) return;
        // Stored before delivery, so that Pressed() already names the target inside OnPointerDown.
        s.pressed = target;
        s.pressedButton = raw.button;
        s.pressPixels = raw.pixels;
        s.pressUnits = units;
        event.pressed = target;
        Deliver(target, [&](Component& c) { c.OnPointerDown(event); });
        break;
    }
    case Input::RawKind::Move:
        if (!s.pressed) break;
        // The taker handles drags itself, so on later moves DragTaker finds nobody above it and
        // the press stays there.
        if (GameObject* taker = DragTaker(s, units)) {
            Deliver(s.pressed, [&](Component& c) { c.OnPointerCancel(event); });
            // The taker sees the press where it began, so the drag keeps its whole length.
            const PointerEvent press{s.pressPixels, s.pressUnits, s.pressedButton, taker};
            s.pressed = taker;
            event.pressed = taker;
            Deliver(taker, [&](Component& c) { c.OnPointerDown(press); });
        }
        // After a takeover this same move goes to the taker, right after its OnPointerDown.
        Deliver(s.pressed, [&](Component& c) { c.OnPointerMove(event); });
        break;
    case Input::RawKind::Up:
        // Only the button that began the press can end it.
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

GameObject* EventSystem::Pressed() {
    return State().pressed;
}
void EventSystem::SetFocus(InputField* field) {
    RoutingState& s = State();
    // Setting the same field again must not repeat its SetFocused call.
    if (s.focus == field) return;
    if (s.focus) s.focus->SetFocused(false);
    // The old field has been told by now, so during its SetFocused(false) Focus() still returned
    // it.
    s.focus = field;
    if (field) field->SetFocused(true);
}
InputField* EventSystem::Focus() {
    return State().focus;
}

void EventSystem::Forget(const GameObject* object) {
    RoutingState& s = State();
    // The pointers are dropped without a cancel or a focus call, as the object is on its way out.
    if (s.pressed == object) s.pressed = nullptr;
    if (s.focus && s.focus->gameObject == object) s.focus = nullptr;
}

void EventSystem::Reset() {
    State() = RoutingState{};
}

} // namespace engine
