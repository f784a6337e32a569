/*
 * One table ties each language code to its localisation column and its id, and the lookups search
 * it from the front. FindLanguage reports an unknown code as null; the other lookups turn a miss
 * into the English entry, so their callers need no error handling.
 */
#include "game/content/LanguageCodes.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using DataTypes::Lang;

// English must stay the first entry, because English() returns entry 0.
constexpr std::array<LanguageCode, 7> kLanguages{{
    {"en", &Lang::en, 0},
    {"de", &Lang::de, 1},
    {"fr", &Lang::fr, 2},
    {"es", &Lang::es, 3},
    {"pt", &Lang::pt, 4},
    {"jp", &Lang::jp, 5},
    {"ch", &Lang::ch, 6},
}};

const LanguageCode& English() {
    return kLanguages[0];
}

} // namespace

const LanguageCode* FindLanguage(std::string_view code) {
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [code](const LanguageCode& l) { return l.code == code; });
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return found == kLanguages.end() ? nullptr : &*found;
}

std::string Lang::*ColumnForCode(const std::string* code) {
    const LanguageCode* language = code ? FindLanguage(*code) : nullptr;
    return (language ? *language : English()).column;
}

int LangToID(std::string_view code) {
    const LanguageCode* language = FindLanguage(code);
    return (language ? *language : English()).id;
}

int LangToID(const std::string* code) {
    return code ? LangToID(std::string_view(*code)) : English().id;
}

std::string IDToLang(int id) {
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [id](const LanguageCode& l) { return l.id == id; });
    return std::string(found == kLanguages.end() ? English().code : found->code);
}

} // namespace game
