#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The "boot" screen: it carries the long-lived objects and moves on to the first screen at once.
void BuildBootScreen(engine::GameObject& root);

} // namespace screens
