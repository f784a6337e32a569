#include "engine/ui/LineBreaks.h"

#include "engine/ui/Utf8.h"

#include <linebreak.h>
#include <mutex>

namespace engine {
namespace {

// Unicode's class CJ: small kana and the prolonged sound mark. libunibreak treats them as
// ideographs (a line may start with them); Japanese and Chinese typesetting keeps them off
// the start of a line.
bool ConditionalJapaneseStarter(uint32_t c) {
    switch (c) {
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
    case 0x30FC:
        return true;
    default:
        return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
    }
}

} // namespace

std::vector<LineBreaks::After> LineBreaks::Of(const std::string& utf8,
                                              const std::string& languageTag) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    std::vector<char> raw(utf8.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(),
                        languageTag.c_str(), raw.data());
    std::vector<After> breaks(utf8.size(), After::None);
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == LINEBREAK_MUSTBREAK) breaks[i] = After::Required;
        if (raw[i] == LINEBREAK_ALLOWBREAK) breaks[i] = After::Allowed;
    }
    // Take back the breaks before a conditional starter.
    for (size_t i = 0; i < utf8.size();) {
        const Utf8::Character c = Utf8::At(utf8, i);
        if (i > 0 && ConditionalJapaneseStarter(c.codePoint) && breaks[i - 1] == After::Allowed)
            breaks[i - 1] = After::None;
        i += c.length;
    }
    return breaks;
}

} // namespace engine
