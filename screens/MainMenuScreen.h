#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The "menu" screen of the desktop: the welcome with the profile's name (it opens the profile
// window), Play, the options and the windows of the profiles and their names.
void BuildMainMenuScreen(engine::GameObject& root);

} // namespace screens
