#include "game/content/Typefaces.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "game/content/LanguageCodes.h"

namespace {

constexpr const char* kLatin = "latin";
constexpr const char* kJapanese = "japanese";
constexpr const char* kChinese = "chinese";
constexpr const char* kKorean = "korean";
constexpr const char* kFallback = "fallback";

void AddFamily(const char* name, const std::string& regular, const std::string& bold) {
    engine::Fonts::AddFamily(name, engine::Assets::FullPath("fonts/" + regular),
                             bold.empty() ? std::string{}
                                          : engine::Assets::FullPath("fonts/" + bold));
}

// The BCP 47 tag of a language code, which line breaking is tailored by.
std::string TagFor(const std::string* langCode) {
    const LanguageCode* language = langCode ? FindLanguage(*langCode) : nullptr;
    if (!language) return "en";
    if (language->code == "jp") return "ja";
    if (language->code == "ch") return "zh";
    return std::string(language->code);
}

} // namespace

void Typefaces::Register() {
    engine::Fonts::Reset();
    AddFamily(kLatin, "latin-regular.ttf", "latin-bold.ttf");
    AddFamily(kJapanese, "japanese-regular.otf", "japanese-bold.otf");
    AddFamily(kChinese, "chinese-regular.otf", "chinese-bold.otf");
    AddFamily(kKorean, "korean-regular.otf", "korean-bold.otf");
    AddFamily(kFallback, "fallback.ttf", ""); // one weight: bold is emboldened
    Follow(nullptr);
}

std::vector<std::string> Typefaces::OrderFor(const std::string* langCode) {
    if (langCode && *langCode == "jp") return {kJapanese, kLatin, kChinese, kKorean, kFallback};
    if (langCode && *langCode == "ch") return {kChinese, kLatin, kJapanese, kKorean, kFallback};
    return {kLatin, kJapanese, kChinese, kKorean, kFallback};
}

void Typefaces::Follow(const std::string* langCode) {
    engine::Fonts::Prefer(TagFor(langCode), OrderFor(langCode));
}
