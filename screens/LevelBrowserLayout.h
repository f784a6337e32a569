#pragma once

namespace engine {
class GameObject;
}
namespace game {
class Pavlon;
}

namespace screens {

// The level browser of the "game" screen, over the board: a header with the logo and the
// coins, a row or column of tool buttons, and the volume and level panels with their lists.
void BuildLevelBrowser(engine::GameObject& root, game::Pavlon& board);

} // namespace screens
