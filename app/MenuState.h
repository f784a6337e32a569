#pragma once

#include <nlohmann/json.hpp>

namespace game {
class Menu;
}

namespace app {

// The level browser for the state dump: its fade, which panel shows, every tile of both lists
// in list order with what it shows, the current-game tile, the music-state label and the sizes
// of the lists' contents.
namespace MenuState {
nlohmann::json Of(const game::Menu& menu);
}

} // namespace app
