#include "engine/input/Input.h"

#include <set>

namespace engine {
namespace {
constexpr int kButtons = 3;
struct InputState {
    std::vector<Input::Raw> queued;
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    std::set<std::string> keys;
    std::vector<Input::DroppedFile> dropped;
    bool escape = false;
    bool key = false;
    Vector2 position;
};
InputState& State() {
    static InputState state;
    return state;
}
// Keeps the array index in range: a button outside 0 to 2 is counted as button 0.
int Slot(int button) {
    return button >= 0 && button < kButtons ? button : 0;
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

void Input::QueueKey(const std::string& key, bool down) {
    Queue({down ? RawKind::KeyDown : RawKind::KeyUp, {}, 0, key});
}

void Input::QueueFileDrop(const std::string& path, const std::string& name) {
    Raw raw{RawKind::FileDropped, {}, 0, path};
    raw.name = name;
    Queue(raw);
}

std::vector<Input::Raw> Input::TakeQueued() {
    std::vector<Raw> taken;
    // The swap empties the queue at once, so events queued while the batch is being worked through
    // wait for the next call.
    taken.swap(State().queued);
    return taken;
}

void Input::BeginFrame() {
    InputState& s = State();
    // Held buttons, held keys and the position carry over; only what describes a single frame is
    // cleared.
    for (int i = 0; i < kButtons; ++i)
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
    case RawKind::KeyDown:
        s.keys.insert(raw.text);
        return;
    case RawKind::KeyUp:
        s.keys.erase(raw.text);
        return;
    case RawKind::Cancel:
        return;
    case RawKind::FileDropped:
        s.dropped.push_back({raw.text, raw.name});
        return;
    case RawKind::Move:
    case RawKind::Wheel:
    case RawKind::Pinch:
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
bool Input::KeyHeld(const std::string& key) {
    return State().keys.count(key) > 0;
}
std::vector<Input::DroppedFile> Input::TakeDroppedFiles() {
    std::vector<DroppedFile> taken;
    taken.swap(State().dropped);
    return taken;
}
bool Input::HasDroppedFiles() {
    return !State().dropped.empty();
}
void Input::Reset() {
    State() = InputState{};
}

} // namespace engine
