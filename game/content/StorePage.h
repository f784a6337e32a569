#pragma once

namespace game {

// The game's page in the app store, opened by the rate prompt and the menus.
inline constexpr const char* kStorePageUrl = "https://store.huegrid.invalid/app/huegrid";

} // namespace game
