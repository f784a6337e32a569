/*
 * Finds the row by key, then reads the language's column through a member pointer; returnEmpty
 * matters only when no row matches.
 */
#include "game/content/Localization.h"

#include "game/content/LanguageCodes.h"

namespace game {

std::string LocalizeIn(const DataTypes::SheetLang& table, std::string_view key,
                       const std::string* langCode, bool returnEmpty) {
    const DataTypes::Lang* row = table.Item(key);
    if (!row) return returnEmpty ? std::string() : std::string(key);
    return row->*ColumnForCode(langCode);
}

} // namespace game
