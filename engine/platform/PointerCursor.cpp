/*
 * Turns one of the game's pictures into the system's mouse pointer and puts the system's own back.
 * The class has only static methods, so what is shown lives in file-wide variables. Show records
 * its request before it asks for a cursor, so Shown, ShownSize and ShownHotSpot also answer in a
 * run without a window.
 */
#include "engine/platform/PointerCursor.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Picture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::shared_ptr<const Picture> shownArt;
int shownSize = 0;
Vector2 shownHotSpot;
// Owned here and freed by FreeMade; when Show cannot make a new cursor, the earlier one stays in
// use.
SDL_Cursor* made = nullptr;

void FreeMade() {
    if (made) SDL_FreeCursor(made);
    made = nullptr;
}

} // namespace

SDL_Surface* PointerCursor::Draw(const Picture& art, int size) {
    const int w = art.Width(), h = art.Height();
    if (w <= 0 || h <= 0 || size <= 0) return nullptr;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (source && drawn) {
        // Pictures keep their bottom row first; a surface starts at the top.
        const std::vector<uint8_t>& rgba = art.Rgba();
        auto* pixels = static_cast<uint8_t*>(source->pixels);
        // Copied row by row because a surface's pitch may be wider than its pixels.
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels + static_cast<size_t>(y) * source->pitch,
                        rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4,
                        static_cast<size_t>(w) * 4);
        if (SDL_SoftStretchLinear(source, nullptr, drawn, nullptr) == 0) {
            SDL_FreeSurface(source);
            return drawn;
        }
    }
    Log::Warning(std::string("pointer picture not drawn: ") + SDL_GetError());
    // Either may be null here, which SDL_FreeSurface accepts.
    SDL_FreeSurface(source);
    SDL_FreeSurface(drawn);
    return nullptr;
}

void PointerCursor::Show(std::shared_ptr<const Picture> art, Vector2 hotSpot, int size) {
    if (!art) return Restore();
    // Pictures are compared by address, not by pixels, so asking again for the same one costs
    // nothing.
    if (art == shownArt && size == shownSize) return;
    const float scale = static_cast<float>(size) / static_cast<float>(std::max(1, art->Width()));
    // Art 64 wide shown at 32 halves the hot spot: 64 becomes 32 and is held to 31, the last
    // pixel.
    shownHotSpot = {std::clamp(std::floor(hotSpot.x * scale), 0.0f, size - 1.0f),
                    std::clamp(std::floor(hotSpot.y * scale), 0.0f, size - 1.0f)};
    shownArt = std::move(art);
    shownSize = size;
    // A run without a window has no pointer to show it on.
    if (Platform::Headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Surface* drawn = Draw(*shownArt, size);
    if (!drawn) return;
    SDL_Cursor* cursor = SDL_CreateColorCursor(drawn, static_cast<int>(shownHotSpot.x),
                                               static_cast<int>(shownHotSpot.y));
    SDL_FreeSurface(drawn);
    if (!cursor) {
        Log::Warning(std::string("pointer not made: ") + SDL_GetError());
        return;
    }
    // The new cursor is set before the old one is freed, so the one in use is never freed.
    SDL_SetCursor(cursor);
    FreeMade();
    made = cursor;
}

void PointerCursor::Restore() {
    shownArt.reset();
    shownSize = 0;
    shownHotSpot = {};
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
    FreeMade();
}

const Picture* PointerCursor::Shown() {
    return shownArt.get();
}

int PointerCursor::ShownSize() {
    return shownSize;
}

Vector2 PointerCursor::ShownHotSpot() {
    return shownHotSpot;
}

} // namespace engine
