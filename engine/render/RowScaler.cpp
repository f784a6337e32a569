/*
 * Scales a region of a picture to another size while its rows arrive one at a time, so the whole
 * source is never held. Add mixes each source row across to the output width and keeps the latest
 * two, then writes the output rows that lie between them. Rows of the region must come in
 * ascending order without gaps.
 */
#include "engine/render/RowScaler.h"

#include "engine/render/PixelMix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Where the centre of output pixel i falls among n source pixels from `first`, as the source
// pixel at or before it and the weight (0..256) of the next; clamped at both ends.
void Sample(int i, int outCount, int first, int count, int& before, uint32_t& weight) {
    // Lines up pixel centres: shrinking 4 pixels to 2 puts output 0 at 0.5 * 2 - 0.5 = 0.5,
    // halfway between source pixels 0 and 1, with weight 128.
    const double at =
        std::clamp((i + 0.5) * count / outCount - 0.5, 0.0, static_cast<double>(count - 1));
    const int whole = static_cast<int>(at);
    before = first + whole;
    weight = static_cast<uint32_t>(std::lround((at - whole) * 256));
}

} // namespace

RowScaler::RowScaler(const PixelRect& r, int width, int height, uint8_t* pixels, int pitch)
    : region(r), w(width), h(height), out(pixels), outPitch(pitch),
      left(static_cast<size_t>(width)), across(static_cast<size_t>(width)) {
    for (int x = 0; x < w; ++x)
        Sample(x, w, region.x, region.w, left[static_cast<size_t>(x)],
               across[static_cast<size_t>(x)]);
    rows[0].resize(static_cast<size_t>(w));
    rows[1].resize(static_cast<size_t>(w));
}

void RowScaler::SourceOf(int outRow, int& top, uint32_t& weight) const {
    Sample(outRow, h, region.y, region.h, top, weight);
}

void RowScaler::Add(int y, const uint8_t* rgba) {
    if (y < region.y || y >= region.y + region.h || nextOut >= h) return;
    const int last = region.x + region.w - 1;
    // Neighbouring rows differ in their lowest bit, so a new row overwrites the one two before it
    // and leaves its predecessor.
    std::vector<uint32_t>& scaled = rows[y & 1];
    for (int x = 0; x < w; ++x) {
        const int l = left[static_cast<size_t>(x)];
        uint32_t a, b;
        std::memcpy(&a, rgba + static_cast<size_t>(l) * 4, 4);
        // Stops at the region's last column, so pixels beside the region do not bleed in.
        std::memcpy(&b, rgba + static_cast<size_t>(std::min(l + 1, last)) * 4, 4);
        scaled[static_cast<size_t>(x)] = MixPixels(a, b, across[static_cast<size_t>(x)]);
    }
    // Every output row whose source rows are in can be written now.
    for (; nextOut < h; ++nextOut) {
        int top = 0;
        uint32_t weight = 0;
        SourceOf(nextOut, top, weight);
        const int below = std::min(top + 1, region.y + region.h - 1);
        // With weight 0 the lower row adds nothing, so the output need not wait for it.
        if ((weight == 0 ? top : below) > y) break;
        const std::vector<uint32_t>& upper = rows[top & 1];
        const std::vector<uint32_t>& lower = rows[below & 1];
        auto* into = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(nextOut) * outPitch);
        uint32_t alpha = 0xFFFFFFFFu;
        for (int x = 0; x < w; ++x) {
            into[x] =
                MixPixels(upper[static_cast<size_t>(x)], lower[static_cast<size_t>(x)], weight);
            alpha &= into[x];
        }
        // The AND over the row keeps alpha at 0xFF only if every pixel has it; byte 3 is alpha in
        // memory order.
        opaque = opaque && reinterpret_cast<const uint8_t*>(&alpha)[3] == 0xFF;
    }
}

} // namespace engine
