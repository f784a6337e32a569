#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The shops, the revive window and the options windows for the state dump: whether each is
// shown and the texts its controls carry.
namespace ShopAndOptionWindowsState {
void AddTo(nlohmann::json& windows);
}

} // namespace app
