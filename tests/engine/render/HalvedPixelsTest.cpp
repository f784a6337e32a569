/*
 * Checks the halving of RGBA pictures, where a square of four pixels becomes one. Alpha is
 * averaged plainly and colour is weighted by alpha, so clear pixels do not darken their
 * neighbours. The function returns the pixels and gives the new size through its last two
 * arguments.
 */
#include "engine/render/HalvedPixels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Pixels = std::vector<uint8_t>;

// Each case: a picture, its size, and the halved picture expected.
TEST(HalvedPixels, AveragesSquaresOfFourWeightedByAlpha) {
    struct Case {
        const char* what;
        int w, h;
        Pixels rgba;
        int halfW, halfH;
        Pixels half;
    };
    const Pixels black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{0, 0, 0, 0};
    const Pixels red{255, 0, 0, 255};
    auto join = [](std::initializer_list<Pixels> parts) {
        Pixels all;
        for (const Pixels& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Averages round to the nearest: two black and two white pixels give 510 / 4 = 127.5, so 128.
    // One opaque red pixel in four gives alpha 255 / 4 = 63.75, so 64, while its red stays 255
    // because the clear pixels have no weight. A side of one pixel stays one, so a row is averaged
    // in pairs.
    const Case cases[] = {
        {"a checker turns grey",
         2,
         2,
         join({black, white, white, black}),
         1,
         1,
         {128, 128, 128, 255}},
        {"a red pixel among clear ones keeps its colour, a quarter covered",
         2,
         2,
         join({red, clear, clear, clear}),
         1,
         1,
         {255, 0, 0, 64}},
        {"all clear stays clear", 2, 2, join({clear, clear, clear, clear}), 1, 1, clear},
        {"an odd last column counts twice",
         3,
         2,
         join({black, black, white, black, black, white}),
         1,
         1,
         {0, 0, 0, 255}},
        {"a single pixel stays itself", 1, 1, red, 1, 1, red},
        {"a row of four halves along its length only", 4, 1, join({black, white, red, red}), 2, 1,
         join({{128, 128, 128, 255}, red})},
    };
    for (const Case& c : cases) {
        int halfW = 0, halfH = 0;
        const Pixels half = HalvedPixels(c.rgba, c.w, c.h, halfW, halfH);
        EXPECT_EQ(halfW, c.halfW) << c.what;
        EXPECT_EQ(halfH, c.halfH) << c.what;
        EXPECT_EQ(half, c.half) << c.what;
    }
}

} // namespace
} // namespace engine
