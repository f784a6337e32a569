#pragma once

namespace engine {
class GameObject;
}

// The windows of a screen and its fader, above everything else: build them last.
void BuildWindows(engine::GameObject& root);
