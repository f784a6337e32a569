#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The start screens for the state dump: the mobile start screen, the main menu with its profile
// and name windows, the splash, the version label and the variant the program runs as. Parts
// whose screen is not shown are left out.
namespace StartScreensState {
void AddTo(nlohmann::json& state);
}

} // namespace app
