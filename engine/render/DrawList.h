#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// One step of drawing a frame onto the screen, as the renderer will carry it out.
struct DrawCommand {
    enum class Kind : uint8_t { Quad, PushClip, PopClip };
    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;
    // What the texture holds: equal stamps mean equal pixels, also for a texture that took the
    // place of a freed one at the same address.
    uint64_t textureStamp = 0;
    Vector2 corners[4];
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Color tint;
    bool turns = false; // a picture that turns, drawn alike at every angle, upright too
    PixelRect clip;     // PushClip: the limit asked for

    bool operator==(const DrawCommand& other) const;
    // Every pixel a quad may touch, with a pixel to spare for smoothing and rounding.
    PixelRect Bounds() const;
};

// Every pixel a quad with these corners (in pixels) may touch, with a pixel to spare for
// smoothing and rounding.
PixelRect QuadBounds(const Vector2 corners[4]);

// What a frame draws, in order. Two equal lists put the same pixels on the screen, so a frame
// whose list equals the last one drawn need not be drawn again.
struct DrawList {
    Color background;
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList& other) const = default;
    void Clear(Color clearColor) {
        background = clearColor;
        commands.clear();
    }
};

// The last command of the list, outside any limit, that covers `area` whole with opaque pixels (a
// flat or opaque picture, upright, with an opaque tint): what comes before it cannot be seen
// there. 0 when there is none.
size_t FirstSeen(const DrawList& list, const PixelRect& area);
// The last command of the list, outside any limit, that covers `area` whole with a translucent
// flat colour (a fading cover, a window's dimmed backdrop); the list's size when there is none.
size_t LastTranslucentCover(const DrawList& list, const PixelRect& area);

// The part of a screen of the given size whose pixels differ between drawing `before` and
// drawing `after`: empty when the two lists are equal. What lies outside it is the same in
// both, so only this part needs drawing again.
PixelRect ChangedArea(const DrawList& before, const DrawList& after, const PixelRect& screen);

} // namespace engine
