#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The font families that draw text, and which of them to prefer. Every font file is read into
// memory once and opened once per weight; one face serves every size (TTF_SetFontSize). A
// character is drawn by the first preferred family that has it, so a text in one script may
// take some characters from the next family (a typed name, a sign the first lacks).
class Fonts {
public:
    // A family by name: its regular file and its bold file. Without a bold file, bold is the
    // regular face emboldened.
    static void AddFamily(const std::string& name, const std::string& regularPath,
                          const std::string& boldPath = {});
    // The language of the texts shown (a BCP 47 tag such as "ja", used for line breaking) and
    // the families to draw them with, first choice first.
    static void Prefer(const std::string& languageTag, const std::vector<std::string>& families);
    static const std::string& LanguageTag();
    // Changes whenever the families or the preference change: text drawn before is stale.
    static unsigned Generation();

    // The first preferred face with a glyph for the character, or the first face when none has
    // one (it draws its missing-glyph box); null when no face can be opened. A family whose
    // file is on its way (Assets::OnItsWay) is wanted, and the families after it are not
    // opened until it is there.
    static TTF_Font* FaceFor(uint32_t codePoint, bool bold);
    // The first preferred face: its height and ascent give a text its lines. Null while the
    // first preferred family that opens is still on its way.
    static TTF_Font* Primary(bool bold);
    // The face set to this pixel size (one face serves every size).
    static TTF_Font* Sized(TTF_Font* face, int pixelSize);

    // Tries again the files that could not be opened (a browser fetches most of them after
    // the start); when one of them is there now, text drawn before is stale.
    static void RetryMissing();
    // Closes the faces and frees the files; the families and the preference stay.
    static void CloseAll();
    // Forgets the families and the preference too.
    static void Reset();

    struct Counters {
        int filesRead = 0; // since the last Reset
        int facesOpened = 0;
        int facesOpen = 0;    // now
        size_t bytesHeld = 0; // font files in memory now
        long sizeChanges = 0; // TTF_SetFontSize calls
    };
    static Counters Count();
};

} // namespace engine
