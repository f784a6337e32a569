#pragma once

#include <string>
#include <vector>

namespace game {

// The game's fonts: a face per script (Latin with Greek and Cyrillic, Japanese, Chinese,
// Korean) and a fallback with every ideograph for typed names. The texts of a language are
// drawn with its own script's face first, so that Japanese reads in Japanese glyph forms and
// Latin punctuation keeps its Latin width.
class Typefaces {
public:
    // Tells the engine the font files (in place of any before); texts are drawn as in English
    // until a language is chosen.
    static void Register();
    // The asset paths of the font files Register tells the engine.
    static std::vector<std::string> FontAssets();
    // Those of them that every build has from its start: the Latin faces. A browser fetches the
    // faces of the other scripts after its first frame.
    static std::vector<std::string> StartFontAssets();
    // The families to draw the texts of a language code with, first choice first.
    static std::vector<std::string> OrderFor(const std::string* langCode);
    // Draws every text from now on as the texts of this language (null: no code, English).
    static void Follow(const std::string* langCode);
};

} // namespace game
