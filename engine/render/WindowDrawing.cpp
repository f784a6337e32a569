/*
 * Picks how frames reach the screen: a render driver named in SDL's hint decides, otherwise the
 * presence of a graphics device node, which is looked for only on desktop Linux and assumed
 * elsewhere.
 */
#include "engine/render/WindowDrawing.h"

#include <SDL.h>
#include <filesystem>

namespace engine {
namespace {
#if defined(__linux__) && !defined(__ANDROID__)
// A hardware GL driver on Linux needs a DRM device or NVIDIA's own.
bool HasGraphicsDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    // When /dev/dri cannot be opened, error is set and the loop has no entries, so the answer is
    // false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}
#else
bool HasGraphicsDevice() {
    return true;
}
#endif
} // namespace

WindowDrawing ChooseWindowDrawing() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && *driver)
        return SDL_strcasecmp(driver, "software") == 0 ? WindowDrawing::Pixels : WindowDrawing::Gpu;
    return HasGraphicsDevice() ? WindowDrawing::Gpu : WindowDrawing::Pixels;
}

} // namespace engine
