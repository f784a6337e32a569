#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The profile window and the name window of the main menu. Build them before the message box,
// which asks its questions over them.
void BuildProfileWindows(engine::GameObject& root);

} // namespace screens
