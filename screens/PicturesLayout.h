#pragma once

namespace engine {
class GameObject;
}

namespace game {
class Menu;
class Pavlon;
} // namespace game

namespace screens {

// The screen with the board makes puzzles of the player's pictures: the importer, and the
// window that tells what became of a picture.
void BuildPictureImport(engine::GameObject& root, game::Pavlon& board, game::Menu& browser);

} // namespace screens
