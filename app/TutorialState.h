#pragma once

#include <nlohmann/json.hpp>

namespace game {
class Pavlon;
}

namespace app {

// The board's tutorial for the state dump: the step, the cells that may be marked, the
// explanation, which highlight is shown, where the hand points and how far the bar has faded in.
namespace TutorialState {
nlohmann::json Of(const game::Pavlon& board);
}

} // namespace app
