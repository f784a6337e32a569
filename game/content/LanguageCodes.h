#pragma once

#include "game/content/Lang.h"

#include <string>
#include <string_view>

namespace game {

// The seven languages by their two-letter codes: the column each selects in the
// localisation table and its language id in the options window.
struct LanguageCode {
    std::string_view code;
    std::string DataTypes::Lang::*column;
    int id;
};

// The language with this code, or null for a code that is not one of the seven.
const LanguageCode* FindLanguage(std::string_view code);

// The table column for a language code; English for an unknown code and for no code.
std::string DataTypes::Lang::*ColumnForCode(const std::string* code);

// Language id of a code; 0 (English) for "en", an unknown code and no code.
int LangToID(std::string_view code);
int LangToID(const std::string* code);

// Language code of an id; "en" for 0 and for any id outside 1 to 6.
std::string IDToLang(int id);

} // namespace game
