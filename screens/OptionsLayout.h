#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The desktop options window and, above it, the profile's options window it opens.
void BuildOptionsWindows(engine::GameObject& root);

} // namespace screens
