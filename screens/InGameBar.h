#pragma once

namespace engine {
class GameObject;
}
namespace game {
class Pavlon;
}

namespace screens {

// The in-game bar "UI" over the game screen: built for the screen's shape (below and above the
// board on a tall phone, in two columns beside it on a wide window) and wired to the board,
// which sends its coins to the bar's coin counter.
void BuildInGameBar(engine::GameObject& root, game::Pavlon& board);

} // namespace screens
