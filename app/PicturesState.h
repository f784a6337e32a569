#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The player's own pictures for the state dump: `pictures` (the kept ones by number and title,
// and whether one is being made) and the window `PictureMade`.
namespace PicturesState {
void AddTo(nlohmann::json& state);
}

} // namespace app
