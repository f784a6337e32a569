#include "game/puzzle/ColorVision.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(ColorVisionTest, GreysLookTheSameToEveryVision) {
    for (const ColorVision vision : kColorBlindVisions)
        for (const std::uint8_t level : {0, 60, 128, 200, 255}) {
            const Rgba grey{level, level, level, 255};
            const Lab seen = ToLab(Simulate(vision, ToLinear(grey)));
            EXPECT_NEAR(Ciede2000(seen, ToLab(grey)), 0.0, 0.05) << VisionName(vision);
        }
}

TEST(ColorVisionTest, RedAndGreenComeCloseWhileBlueAndYellowStayApart) {
    const Rgba red{200, 60, 50, 255}, green{90, 140, 50, 255};
    const Rgba blue{40, 70, 200, 255}, yellow{230, 210, 60, 255};
    for (const ColorVision vision : kColorBlindVisions) {
        EXPECT_LT(SimulatedDifference(vision, red, green), ColorDifference(red, green) / 2)
            << VisionName(vision);
        EXPECT_GT(SimulatedDifference(vision, blue, yellow), 50.0) << VisionName(vision);
    }
}

TEST(ColorVisionTest, ProtanopiaDarkensRedMoreThanDeuteranopia) {
    const Rgba red{255, 0, 0, 255};
    const double protan = ToLab(Simulate(ColorVision::Protanopia, ToLinear(red))).l;
    const double deutan = ToLab(Simulate(ColorVision::Deuteranopia, ToLinear(red))).l;
    EXPECT_LT(protan, deutan);
}

} // namespace
