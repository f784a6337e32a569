#include "game/content/StorePage.h"

namespace game {

const char* const kStorePageUrl = HUEGRID_STORE_URL;

} // namespace game
