#include "engine/assets/Fonts.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <map>
#include <utility>

namespace engine {
namespace {
struct FontState {
    std::string paths[2];
    std::map<std::pair<bool, int>, TTF_Font*> open;
    bool warned = false;
};
FontState& State() {
    static FontState state;
    return state;
}
} // namespace

void Fonts::SetFiles(const std::string& regularPath, const std::string& boldPath) {
    CloseAll();
    State().paths[0] = regularPath;
    State().paths[1] = boldPath;
}

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
    FontState& s = State();
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(s.paths[bold ? 1 : 0].c_str(), pixelSize);
    if (!font && bold) font = TTF_OpenFont(s.paths[0].c_str(), pixelSize);
    if (!font && !s.warned) {
        s.warned = true;
        Log::Warning("font not opened: " + s.paths[bold ? 1 : 0]);
    }
    s.open[key] = font;
    return font;
}

void Fonts::CloseAll() {
    for (auto& [key, font] : State().open)
        if (font) TTF_CloseFont(font);
    State().open.clear();
}

} // namespace engine
