#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The splash over a screen that may come first: full-screen pictures above everything else,
// shown once a run. Build it last.
void BuildSplash(engine::GameObject& root);

} // namespace screens
