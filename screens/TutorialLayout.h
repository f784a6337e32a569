#pragma once

namespace engine {
class GameObject;
}
namespace game {
class Pavlon;
}

namespace screens {

// The tutorial's objects on the game screen: the explanation in its frame above the board (or
// beside it on a wide window), the highlight on the board, the highlight over the colour bar
// and the pointing hand. Built after the bar, so that they are drawn over it.
void BuildTutorial(engine::GameObject& root, game::Pavlon& board);

} // namespace screens
