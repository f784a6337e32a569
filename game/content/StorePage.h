#pragma once

namespace game {

// The page the rate prompt and the menus' review buttons open: a setting of the build
// (HUEGRID_STORE_URL), the game's own page unless the build names its store page.
extern const char* const kStorePageUrl;

} // namespace game
