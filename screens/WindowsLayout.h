#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The windows of a screen and its fader, above everything else: build them last.
void BuildWindows(engine::GameObject& root);

} // namespace screens
