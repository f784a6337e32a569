#include "engine/ui/FaceRuns.h"

#include "engine/assets/Fonts.h"
#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

// Marks that combine with the character before them: accents, joiners, variation selectors,
// the kana voicing marks.
bool Combines(uint32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C ||
           c == 0x200D || c == 0x3099 || c == 0x309A;
}

} // namespace

std::vector<FaceRun> SplitByFace(const std::string& text, bool bold) {
    std::vector<FaceRun> runs;
    for (size_t i = 0; i < text.size();) {
        const Utf8::Character c = Utf8::At(text, i);
        TTF_Font* face = nullptr;
        if (!runs.empty() && Combines(c.codePoint) &&
            TTF_GlyphIsProvided32(runs.back().face, c.codePoint))
            face = runs.back().face;
        else
            face = Fonts::FaceFor(c.codePoint, bold);
        if (!face) return {};
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        // A malformed byte is drawn as the replacement character it reads as.
        const bool malformed = c.codePoint == Utf8::kReplacement && c.length == 1;
        runs.back().text += malformed ? std::string("\xEF\xBF\xBD") : text.substr(i, c.length);
        i += c.length;
    }
    return runs;
}

} // namespace engine
