#include "engine/platform/Platform.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PointerCursor.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::string languageOverride;
bool quitRequested = false;
bool headlessRun = false;
// Not owned here; the functions that use it check for null first.
Window* currentWindow = nullptr;
} // namespace

void Platform::SetHeadless(bool headless) {
    headlessRun = headless;
}
bool Platform::Headless() {
    return headlessRun;
}
void Platform::SetWindow(Window* window) {
    currentWindow = window;
}
void Platform::SetFullscreen(bool fullscreen) {
    if (currentWindow) currentWindow->SetFullscreen(fullscreen);
}
bool Platform::Fullscreen() {
    return currentWindow && currentWindow->Fullscreen();
}

std::string Platform::SystemLanguage() {
    if (!languageOverride.empty()) return languageOverride;
    // Stays in place when SDL reports no locales or the first one names no language.
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Copied into the string before the list is freed, as the text belongs to the list.
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    return code;
}

void Platform::SetSystemLanguageOverride(const std::string& code) {
    languageOverride = code;
}
std::string Platform::AppVersion() {
    return HUEGRID_VERSION;
}

std::string Platform::PageAddress(const std::string& url) {
#ifdef __EMSCRIPTEN__
    return url; // a relative address is found beside the game's page
#else
    if (url.find("://") != std::string::npos) return url;
    return "file://" + Assets::SuppliedFolder() + "/" + url;
#endif
}

void Platform::OpenUrl(const std::string& url) {
    const std::string address = PageAddress(url);
    Log::Info("open " + address);
    if (headlessRun || !currentWindow) return; // only a player at a window sees a page
#ifdef __EMSCRIPTEN__
    BrowserPage::OpenInNewTab(address);
#else
    SDL_OpenURL(address.c_str());
#endif
}

bool Platform::ChoosePicture() {
#ifdef __EMSCRIPTEN__
    BrowserPage::ChoosePicture();
    return true;
#else
    return false;
#endif
}

void Platform::Quit() {
    quitRequested = true;
}
bool Platform::QuitRequested() {
    return quitRequested;
}
void Platform::ClearQuit() {
    quitRequested = false;
}
void Platform::SetTargetFrameRate(int fps) {
    Time::targetFrameRate = fps;
}
int Platform::TargetFrameRate() {
    return Time::targetFrameRate;
}

void Platform::ResetCursor() {
    PointerCursor::Restore();
}

void Platform::StartTextInput(int x, int y, int width, int height) {
    // Without SDL's video part there is no text input to start, as in a run without a window.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Rect area{x, y, width, height};
    // SDL places the input method in window points, fewer than the drawing pixels of a
    // high-density screen.
    if (currentWindow && currentWindow->Ok()) {
        const Vector2 points = currentWindow->PointSize();
        const Renderer& renderer = currentWindow->GetRenderer();
        // A window 1000 points wide drawn with 2000 pixels gives 0.5, so x = 300 becomes 150. The
        // lower bound of 1 prevents a division by zero.
        const float sx = points.x / static_cast<float>(std::max(1, renderer.PixelWidth()));
        const float sy = points.y / static_cast<float>(std::max(1, renderer.PixelHeight()));
        area = {static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(width * sx),
                static_cast<int>(height * sy)};
    }
    // Set before text input starts, so that an input method knows the place from the beginning.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Platform::StopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

std::string UsageStats::FilePath() {
    return Assets::DataFolder() + "/usage-stats.jsonl";
}

void UsageStats::Event(const std::string& name, const std::map<std::string, std::string>& values) {
    // The time is game time in seconds, not the time of day.
    nlohmann::json line{{"event", name}, {"time", Time::time}};
    for (const auto& [key, value] : values)
        line[key] = value;
    // Opened for appending and closed again on return, so each event is handed to the file before
    // the game goes on.
    std::ofstream out(FilePath(), std::ios::app);
    // If the file cannot be opened the event is skipped and the game carries on.
    if (out) out << line.dump() << '\n';
}

} // namespace engine
