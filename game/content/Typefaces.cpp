/*
 * Registers the font families and chooses which of them is preferred for a language. Register
 * clears the earlier registration, adds each family from the table and applies the default order;
 * Follow later changes only the order and the language tag, so a language switch adds no fonts.
 * The table and the orders refer to families by the same name constants, which must agree for a
 * preference to find its family.
 */
#include "game/content/Typefaces.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "game/content/LanguageCodes.h"

namespace game {

namespace {

constexpr const char* kLatin = "latin";
constexpr const char* kJapanese = "japanese";
constexpr const char* kChinese = "chinese";
constexpr const char* kKorean = "korean";
constexpr const char* kFallback = "fallback";

struct Family {
    const char* name;
    const char* regular;
    const char* bold; // empty: the regular face is emboldened
};

// The Latin family must stay first, because StartFontAssets takes entry 0.
constexpr Family kFamilies[] = {
    {kLatin, "latin-regular.ttf", "latin-bold.ttf"},
    {kJapanese, "japanese-regular.otf", "japanese-bold.otf"},
    {kChinese, "chinese-regular.otf", "chinese-bold.otf"},
    {kKorean, "korean-regular.otf", "korean-bold.otf"},
    {kFallback, "fallback.ttf", ""},
};

std::string AssetPath(const char* file) {
    return std::string("fonts/") + file;
}

// The BCP 47 tag of a language code, which line breaking is tailored by.
std::string TagFor(const std::string* langCode) {
    const LanguageCode* language = langCode ? FindLanguage(*langCode) : nullptr;
    if (!language) return "en";
    // The codes jp and ch are not the standard tags for Japanese and Chinese; the other five codes
    // already are valid tags.
    if (language->code == "jp") return "ja";
    if (language->code == "ch") return "zh";
    return std::string(language->code);
}

} // namespace

void Typefaces::Register() {
    engine::Fonts::Reset();
    for (const Family& family : kFamilies)
        engine::Fonts::AddFamily(family.name, engine::Assets::FullPath(AssetPath(family.regular)),
                                 *family.bold ? engine::Assets::FullPath(AssetPath(family.bold))
                                              : std::string{});
    // No code means the tag "en" and the Latin-first order, which hold until Follow is called with
    // a language.
    Follow(nullptr);
}

std::vector<std::string> Typefaces::StartFontAssets() {
    const Family& latin = kFamilies[0];
    return {AssetPath(latin.regular), AssetPath(latin.bold)};
}

std::vector<std::string> Typefaces::FontAssets() {
    std::vector<std::string> files;
    for (const Family& family : kFamilies) {
        files.push_back(AssetPath(family.regular));
        // An empty name would add the bare folder path to the list.
        if (*family.bold) files.push_back(AssetPath(family.bold));
    }
    return files;
}

// Each order lists all five families, so a language changes only their priority. Japanese and
// Chinese share code points whose glyphs differ in shape, so each language puts its own family
// ahead of the other's.
std::vector<std::string> Typefaces::OrderFor(const std::string* langCode) {
    if (langCode && *langCode == "jp") return {kJapanese, kLatin, kChinese, kKorean, kFallback};
    if (langCode && *langCode == "ch") return {kChinese, kLatin, kJapanese, kKorean, kFallback};
    return {kLatin, kJapanese, kChinese, kKorean, kFallback};
}

void Typefaces::Follow(const std::string* langCode) {
    engine::Fonts::Prefer(TagFor(langCode), OrderFor(langCode));
}

} // namespace game
