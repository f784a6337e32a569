#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The "game" screen: the board over its volume background.
void BuildGameScreen(engine::GameObject& root);

} // namespace screens
