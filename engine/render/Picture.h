#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Renderer;
class Texture;

// A region of a picture, (u0, v0)-(u1, v1) in fractions of its size, drawn w x h pixels large.
struct PictureRegion {
    float u0, v0, u1, v1;
    int w, h;
    bool operator==(const PictureRegion&) const = default;
};

// A picture asset: width, height and RGBA pixels, bottom row first. The texture for drawing is
// made on first use.
//
// A picture made without its pixels (an empty vector) reads them through its reader when they
// are first asked for. A large picture that can be read again from its file lets go of its
// pixels once it is on the renderer's side (a texture, a scaled copy), and reads them again
// when they are asked for.
class Picture {
public:
    using Reader = std::function<std::vector<uint8_t>()>;

    Picture(int width, int height, std::vector<uint8_t> rgbaBottomRowFirst);
    ~Picture();

    // How to read the pixels again (the same size, bottom row first).
    void SetReader(Reader reader) { reread = std::move(reader); }
    // How to read them again a row at a time, top row first, for a scaled copy made without
    // holding them; false when it cannot.
    using RowReader = std::function<bool(const std::function<void(int y, const uint8_t*)>&)>;
    void SetRowReader(RowReader reader) { rereadRows = std::move(reader); }
    // A picture whose file is still on its way (a browser fetches it after the start) is
    // transparent and draws nothing until `arrived` says it is there.
    void SetArrival(std::function<bool()> arrived) { arrival = std::move(arrived); }
    bool Arrived() const;
    // The pixels are on the renderer's side now: a large, re-readable picture drops its own.
    void DoneWithPixels() const;

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixel (x, y) with y from the bottom row, channels from 0 to 1.
    Color GetPixel(int x, int y) const;
    // All pixels, bottom row first and left to right within a row.
    std::vector<Color> GetPixels() const;
    const std::vector<uint8_t>& Rgba() const;

    Texture* GetTexture() const; // null when nothing can draw (no renderer)
    // The texture for drawing the picture `reduction` times smaller than it is: a copy halved
    // as often as fits, so that a small drawing averages the picture's pixels instead of
    // picking a few of them (a dot would turn into a plus or a dash).
    Texture* GetTexture(float reduction) const;
    // The region scaled smoothly to its size, for a large picture drawn at another size (a
    // background). Drawings of the same region at the same size share one copy, which lasts
    // while one of them holds it; null when none can be made.
    std::shared_ptr<const Texture> ScaledCopy(Renderer& renderer,
                                              const PictureRegion& region) const;

private:
    struct Scaled {
        PictureRegion region;
        std::weak_ptr<const Texture> texture;
    };

    int width;
    int height;
    mutable std::vector<uint8_t> rgba; // empty while let go
    Reader reread;
    RowReader rereadRows;
    mutable std::function<bool()> arrival; // empty once arrived
    mutable std::unique_ptr<Texture> texture;
    mutable std::vector<std::unique_ptr<Texture>> halved; // [i]: 2^(i + 1) times smaller
    mutable std::vector<Scaled> scaled;
};

} // namespace engine
