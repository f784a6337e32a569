/*
 * Shrinks an RGBA picture to half its size by averaging squares of four pixels; both sides must be
 * at least 1.
 */
#include "engine/render/HalvedPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

std::vector<uint8_t> HalvedPixels(const std::vector<uint8_t>& rgba, int w, int h, int& halfW,
                                  int& halfH) {
    halfW = std::max(1, w / 2);
    halfH = std::max(1, h / 2);
    std::vector<uint8_t> half(static_cast<size_t>(halfW) * halfH * 4);
    for (int y = 0; y < halfH; ++y)
        for (int x = 0; x < halfW; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // On a side only one pixel long, both samples fall on that pixel.
                    const int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
                    const uint8_t* p = &rgba[(static_cast<size_t>(sy) * w + sx) * 4];
                    // One opaque red pixel among three transparent ones stays full red, 65025 /
                    // 255 = 255, with alpha 63.75 rounded to 64.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<float>(p[c]) * p[3];
                    sum[3] += p[3];
                }
            uint8_t* q = &half[(static_cast<size_t>(y) * halfW + x) * 4];
            // A wholly transparent square has no weight to divide by and becomes black.
            for (int c = 0; c < 3; ++c)
                q[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[c] / sum[3])) : 0;
            q[3] = static_cast<uint8_t>(std::lround(sum[3] / 4));
        }
    return half;
}

} // namespace engine
