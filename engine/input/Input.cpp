#include "engine/input/Input.h"

namespace engine {
namespace {
struct InputState {
    std::vector<Input::Raw> queued;
    bool held[2] = {false, false};
    bool down[2] = {false, false};
    bool up[2] = {false, false};
    bool escape = false;
    bool key = false;
    Vector2 position;
};
InputState& State() {
    static InputState state;
    return state;
}
int Slot(int button) {
    return button == 1 ? 1 : 0;
}
} // namespace

void Input::Queue(const Raw& raw) {
    State().queued.push_back(raw);
}
void Input::QueuePointer(RawKind kind, Vector2 pixels, int button) {
    Queue({kind, pixels, button, {}});
}
void Input::QueueEscape() {
    Queue({RawKind::Escape, {}, 0, {}});
}
void Input::QueueText(const std::string& text) {
    Queue({RawKind::TextTyped, {}, 0, text});
}

void Input::QueueWheel(Vector2 pixels, float notches) {
    Queue({RawKind::Wheel, pixels, 0, {}, notches});
}

void Input::QueueComposition(const std::string& text, int cursor) {
    Queue({RawKind::TextComposing, {}, 0, text, 0, cursor});
}

std::vector<Input::Raw> Input::TakeQueued() {
    std::vector<Raw> taken;
    taken.swap(State().queued);
    return taken;
}

void Input::BeginFrame() {
    InputState& s = State();
    for (int i = 0; i < 2; ++i)
        s.down[i] = s.up[i] = false;
    s.escape = false;
    s.key = false;
}

void Input::Apply(const Raw& raw, Vector2 units) {
    InputState& s = State();
    const int b = Slot(raw.button);
    switch (raw.kind) {
    case RawKind::Down:
        s.held[b] = true;
        s.down[b] = true;
        break;
    case RawKind::Up:
        s.held[b] = false;
        s.up[b] = true;
        break;
    case RawKind::Escape:
        s.escape = true;
        s.key = true;
        return;
    case RawKind::TextTyped:
    case RawKind::TextComposing:
        s.key = true;
        return;
    case RawKind::Move:
    case RawKind::Wheel:
        break;
    }
    s.position = units;
}

bool Input::GetMouseButton(int button) {
    return State().held[Slot(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return State().down[Slot(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return State().up[Slot(button)];
}
bool Input::EscapePressed() {
    return State().escape;
}
bool Input::AnyKeyPressed() {
    return State().key;
}
Vector2 Input::PointerPosition() {
    return State().position;
}
void Input::Reset() {
    State() = InputState{};
}

} // namespace engine
