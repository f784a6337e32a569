#pragma once

namespace engine {
class GameObject;
}

// The "game" screen: the board over its volume background.
void BuildGameScreen(engine::GameObject& root);
