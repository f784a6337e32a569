#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The "menu_mobile" screen: the two games to choose from, each with its stars, the coins and
// the buttons of help, options, review and sound.
void BuildMobileMenuScreen(engine::GameObject& root);

} // namespace screens
