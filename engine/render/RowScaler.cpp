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
      left(static_cast<size_t>(width)), right(static_cast<size_t>(width)),
      across(static_cast<size_t>(width)), acrossLanes(static_cast<size_t>(width) * 4) {
    for (int x = 0; x < w; ++x) {
        const auto at = static_cast<size_t>(x);
        Sample(x, w, region.x, region.w, left[at], across[at]);
        right[at] = std::min(left[at] + 1, region.x + region.w - 1);
        std::fill_n(&acrossLanes[at * 4], 4, static_cast<uint16_t>(across[at]));
    }
    rows[0].resize(static_cast<size_t>(w));
    rows[1].resize(static_cast<size_t>(w));
}

void RowScaler::SourceOf(int outRow, int& top, uint32_t& weight) const {
    Sample(outRow, h, region.y, region.h, top, weight);
}

void RowScaler::Add(int y, const uint8_t* rgba) {
    if (y < region.y || y >= region.y + region.h || nextOut >= h) return;
    std::vector<uint32_t>& scaled = rows[y & 1];
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        PixelBytes a, b;
        for (int i = 0; i < 4; ++i) {
            const auto at = static_cast<size_t>(x + i);
            std::memcpy(reinterpret_cast<uint8_t*>(&a) + i * 4,
                        rgba + static_cast<size_t>(left[at]) * 4, 4);
            std::memcpy(reinterpret_cast<uint8_t*>(&b) + i * 4,
                        rgba + static_cast<size_t>(right[at]) * 4, 4);
        }
        PixelLanes weights;
        std::memcpy(&weights, &acrossLanes[static_cast<size_t>(x) * 4], sizeof weights);
        const PixelBytes mixed = MixFourPixels(a, b, weights);
        std::memcpy(&scaled[static_cast<size_t>(x)], &mixed, sizeof mixed);
    }
    for (; x < w; ++x) {
        const auto at = static_cast<size_t>(x);
        uint32_t a, b;
        std::memcpy(&a, rgba + static_cast<size_t>(left[at]) * 4, 4);
        std::memcpy(&b, rgba + static_cast<size_t>(right[at]) * 4, 4);
        scaled[at] = MixPixels(a, b, across[at]);
    }
    // Every output row whose source rows are in can be written now.
    for (; nextOut < h; ++nextOut) {
        int top = 0;
        uint32_t weight = 0;
        SourceOf(nextOut, top, weight);
        const int below = std::min(top + 1, region.y + region.h - 1);
        if ((weight == 0 ? top : below) > y) break;
        const std::vector<uint32_t>& upper = rows[top & 1];
        const std::vector<uint32_t>& lower = rows[below & 1];
        auto* into = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(nextOut) * outPitch);
        const PixelLanes rowWeight = PixelLanes{} + static_cast<uint16_t>(weight);
        PixelBytes allFour;
        std::memset(&allFour, 0xFF, sizeof allFour);
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            PixelBytes a, b;
            std::memcpy(&a, &upper[static_cast<size_t>(x)], sizeof a);
            std::memcpy(&b, &lower[static_cast<size_t>(x)], sizeof b);
            const PixelBytes mixed = MixFourPixels(a, b, rowWeight);
            std::memcpy(into + x, &mixed, sizeof mixed);
            allFour &= mixed;
        }
        uint32_t alpha = 0xFFFFFFFFu;
        for (int lane = 0; lane < 4; ++lane) {
            uint32_t word;
            std::memcpy(&word, reinterpret_cast<const uint8_t*>(&allFour) + lane * 4, 4);
            alpha &= word;
        }
        for (; x < w; ++x) {
            into[x] =
                MixPixels(upper[static_cast<size_t>(x)], lower[static_cast<size_t>(x)], weight);
            alpha &= into[x];
        }
        opaque = opaque && reinterpret_cast<const uint8_t*>(&alpha)[3] == 0xFF;
    }
}

} // namespace engine
