#pragma once

#include "game/content/SheetLang.h"

#include <string>
#include <string_view>

namespace game {

// The text of a key in the language with this code (null: no code, which reads as English).
// A key that no row has gives the key itself, or "" when returnEmpty is set; a row without a
// translation in that language gives "".
std::string LocalizeIn(const DataTypes::SheetLang& table, std::string_view key,
                       const std::string* langCode, bool returnEmpty);

} // namespace game
