#include "engine/assets/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    bool tried = false; // opened, or failed to open: not tried again
};

// In both arrays index 0 is regular and index 1 is bold.
struct Family {
    std::string name;
    std::string files[2]; // regular, bold (empty: the regular emboldened)
    Face faces[2];
};

struct FontState {
    std::vector<Family> families;
    // Indices stay valid because families are only appended until Reset.
    std::vector<size_t> order; // preferred families, by index
    std::string languageTag = "en";
    unsigned generation = 1;
    std::map<std::string, std::shared_ptr<const Bytes>> files; // null: unreadable
    // Borrowed from the faces, and null when no face could be opened.
    std::unordered_map<uint32_t, TTF_Font*> chosen[2];         // per weight, by character
    Fonts::Counters counters;
    bool warned = false;
};

FontState& State() {
    static FontState state;
    return state;
}

constexpr int kOpeningSize = 16; // every use sets its own size

std::shared_ptr<const Bytes> FileBytes(const std::string& path) {
    FontState& s = State();
    if (auto it = s.files.find(path); it != s.files.end() && it->second) return it->second;
    std::shared_ptr<const Bytes> bytes;
    // Read in large pieces: a face is hundreds of kilobytes, which a byte at a time takes a
    // browser's build a good part of a second.
    if (std::optional<Bytes> read = DataFile::ReadAll(path)) {
        bytes = std::make_shared<const Bytes>(std::move(*read));
        ++s.counters.filesRead;
        s.counters.bytesHeld += bytes->size();
    }
    s.files[path] = bytes;
    return bytes;
}

const std::string& FileOf(const Family& family, bool bold) {
    return family.files[bold && !family.files[1].empty() ? 1 : 0];
}

TTF_Font* Open(Family& family, bool bold) {
    Face& face = family.faces[bold ? 1 : 0];
    if (face.tried) return face.font;
    face.tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    const bool emboldened = bold && family.files[1].empty();
    const std::string& path = FileOf(family, bold);
    const std::shared_ptr<const Bytes> bytes = FileBytes(path);
    if (bytes && !bytes->empty()) {
        // The bytes stay in the file table until every face is closed.
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        face.font = source ? TTF_OpenFontRW(source, 1, kOpeningSize) : nullptr;
    }
    FontState& s = State();
    if (!face.font) {
        if (Assets::OnItsWay(path)) {
            Assets::Want(path);
            return nullptr;
        }
        if (!s.warned) Log::Warning("font not opened: " + path);
        s.warned = true;
        return nullptr;
    }
    face.size = kOpeningSize;
    if (emboldened) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
    ++s.counters.facesOpened;
    ++s.counters.facesOpen;
    return face.font;
}

void ForgetChoices() {
    FontState& s = State();
    s.chosen[0].clear();
    s.chosen[1].clear();
    ++s.generation;
}

} // namespace

void Fonts::AddFamily(const std::string& name, const std::string& regularPath,
                      const std::string& boldPath) {
    FontState& s = State();
    Family family;
    family.name = name;
    family.files[0] = regularPath;
    family.files[1] = boldPath;
    s.families.push_back(std::move(family));
    // A new family is the last choice until Prefer sets another order.
    s.order.push_back(s.families.size() - 1);
    ForgetChoices();
}

// Names not yet added are skipped, and families not named are no longer used. With A, B and C
// added, preferring C and A gives the order 2, 0.
void Fonts::Prefer(const std::string& languageTag, const std::vector<std::string>& families) {
    FontState& s = State();
    std::vector<size_t> order;
    for (const std::string& name : families)
        for (size_t i = 0; i < s.families.size(); ++i)
            if (s.families[i].name == name) order.push_back(i);
    // An unchanged preference keeps the generation, so text already drawn stays valid.
    if (order == s.order && languageTag == s.languageTag) return;
    s.order = std::move(order);
    s.languageTag = languageTag;
    ForgetChoices();
}

const std::string& Fonts::LanguageTag() {
    return State().languageTag;
}

unsigned Fonts::Generation() {
    return State().generation;
}

TTF_Font* Fonts::FaceFor(uint32_t codePoint, bool bold) {
    FontState& s = State();
    auto& chosen = s.chosen[bold ? 1 : 0];
    if (auto it = chosen.find(codePoint); it != chosen.end()) return it->second;
    TTF_Font* found = nullptr;
    bool waiting = false;
    for (size_t index : s.order) {
        Family& family = s.families[index];
        TTF_Font* face = Open(family, bold);
        // A family still on its way may have the character: the later ones are not fetched
        // for it, and the choice is made again once it is there.
        if (!face && Assets::OnItsWay(FileOf(family, bold))) {
            waiting = true;
            break;
        }
        if (face && TTF_GlyphIsProvided32(face, codePoint)) {
            found = face;
            break;
        }
    }
    if (!found) found = Primary(bold);
    if (!waiting) chosen[codePoint] = found;
    return found;
}

TTF_Font* Fonts::Primary(bool bold) {
    FontState& s = State();
    for (size_t index : s.order) {
        Family& family = s.families[index];
        if (TTF_Font* face = Open(family, bold)) return face;
        // The first choice comes soon: the later ones are not fetched meanwhile.
        if (Assets::OnItsWay(FileOf(family, bold))) return nullptr;
    }
    return nullptr;
}

// A size already set is not set again, since SDL_ttf drops its cached glyphs on a change. A font
// not found here comes back as it was.
TTF_Font* Fonts::Sized(TTF_Font* font, int pixelSize) {
    if (!font) return nullptr;
    for (Family& family : State().families)
        for (Face& face : family.faces)
            if (face.font == font && face.size != pixelSize) {
                TTF_SetFontSize(font, pixelSize);
                face.size = pixelSize;
                ++State().counters.sizeChanges;
            }
    return font;
}

void Fonts::RetryMissing() {
    FontState& s = State();
    bool arrived = false;
    for (Family& family : s.families)
        for (Face& face : family.faces)
            if (face.tried && !face.font) {
                face.tried = false;
                // Once one face has opened, the others are only marked untried and open when a
                // search reaches them.
                arrived = arrived || Open(family, &face == &family.faces[1]);
            }
    if (arrived) ForgetChoices();
}

void Fonts::CloseAll() {
    FontState& s = State();
    for (Family& family : s.families)
        for (Face& face : family.faces) {
            if (face.font) TTF_CloseFont(face.font);
            face = Face{};
        }
    // Freed only after the faces are closed, because an open face still reads from these bytes.
    s.files.clear();
    s.counters.facesOpen = 0;
    s.counters.bytesHeld = 0;
    s.warned = false;
    ForgetChoices();
}

// Closing comes first, since overwriting the state would lose the raw font pointers.
void Fonts::Reset() {
    CloseAll();
    FontState& s = State();
    const unsigned generation = s.generation;
    s = FontState{};
    // A fresh state would restart at 1 and could match a number a caller kept. From 7, CloseAll
    // makes 8 and this makes 9.
    s.generation = generation + 1;
}

Fonts::Counters Fonts::Count() {
    return State().counters;
}

} // namespace engine
