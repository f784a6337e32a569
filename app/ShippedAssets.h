#pragma once

#include <span>
#include <string_view>

namespace app {

// Every file of the assets folder the game ships with, as asset paths in sorted order. The
// build writes the list from the folder itself, so that it holds what ships.
std::span<const std::string_view> ShippedAssets();

} // namespace app
