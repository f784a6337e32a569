#include "game/puzzle/ColorDifference.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct LabPair {
    Lab first, second;
    double difference;
};

// Pairs of the published CIEDE2000 test data (Sharma, Wu, Dalal 2005), chosen to cover the
// hue wrap-around, the blue rotation term, greys and near-black.
const LabPair referencePairs[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
    {{50.0, 2.5, 0.0}, {50.0, 3.1736, 0.5854}, 1.0},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColorDifferenceTest, MatchesThePublishedPairsInBothOrders) {
    for (const LabPair& pair : referencePairs) {
        EXPECT_NEAR(Ciede2000(pair.first, pair.second), pair.difference, 1e-4);
        EXPECT_NEAR(Ciede2000(pair.second, pair.first), pair.difference, 1e-4);
    }
}

TEST(ColorDifferenceTest, ConvertsSrgbToLabUnderD65) {
    const Lab white = ToLab({255, 255, 255, 255});
    EXPECT_NEAR(white.l, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-3);
    EXPECT_NEAR(white.b, 0.0, 1e-3);
    const Lab red = ToLab({255, 0, 0, 255});
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    const Lab black = ToLab({0, 0, 0, 255});
    EXPECT_NEAR(black.l, 0.0, 1e-6);
}

TEST(ColorDifferenceTest, IgnoresAlphaAndIsZeroForOneColour) {
    EXPECT_DOUBLE_EQ(ColorDifference({12, 200, 99, 255}, {12, 200, 99, 0}), 0.0);
    EXPECT_GT(ColorDifference({255, 255, 255, 255}, {0, 0, 0, 255}), 99.0);
}

} // namespace
