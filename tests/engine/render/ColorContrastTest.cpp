/*
 * Checks the colour arithmetic behind contrast: luminance and ratio against known figures, scaling
 * a colour's light, laying a colour over a backdrop, and rounding to the steps a byte can hold.
 * The functions take and return plain colours with channels from 0 to 1, so the tests share no
 * state.
 */
#include "engine/render/ColorContrast.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Color Srgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Figures WCAG's own examples and the common checkers give.
TEST(ColorContrast, MatchesWcagFigures) {
    struct Case {
        Color a, b;
        float ratio;
    };
    // The order of the two colours makes no difference to the ratio, which runs from 1 for equal
    // colours to 21. For red on white it is (1 + 0.05) / (0.2126 + 0.05), about 4.00.
    const Case cases[] = {
        {Color::White(), Color::Black(), 21.0f},
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::White(), 1.0f},
        {Color::White(), Srgb(0x76, 0x76, 0x76), 4.54f}, // the lightest grey that passes 4.5
        {Color::White(), Srgb(0x77, 0x77, 0x77), 4.48f},
        {Color::White(), Srgb(255, 0, 0), 4.00f},
        {Srgb(0, 0, 255), Srgb(255, 255, 0), 8.00f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f) << c.ratio;
    EXPECT_NEAR(RelativeLuminance(Srgb(255, 0, 0)), 0.2126f, 1e-4f);
    EXPECT_NEAR(RelativeLuminance(Srgb(0, 255, 0)), 0.7152f, 1e-4f);
}

// Scaling the light keeps the ratios of the linear channels, so the hue stays where it was.
TEST(ColorContrast, ScaledLightDarkensWithoutMovingTheChromaticity) {
    const Color gold = Srgb(255, 213, 79);
    const Color dark = ScaledLight(gold, 0.25f);
    EXPECT_NEAR(RelativeLuminance(dark), 0.25f * RelativeLuminance(gold), 1e-4f);
    // A quarter and then four times the light comes back to the start because no channel reached
    // the limit on the way.
    const Color back = ScaledLight(dark, 4.0f);
    EXPECT_NEAR(back.r, gold.r, 1e-4f);
    EXPECT_NEAR(back.g, gold.g, 1e-4f);
    EXPECT_NEAR(back.b, gold.b, 1e-4f);
    EXPECT_EQ(ScaledLight(Color::White(), 9.0f), Color::White()) << "stays in range";
    EXPECT_EQ(ScaledLight(gold.WithAlpha(0.5f), 0.5f).a, 0.5f);
}

TEST(ColorContrast, DrawsOverTheBackdropAndStepsLikeTheRenderer) {
    // Black at 0.75 leaves a quarter of the white: 0 * 0.75 + 1 * 0.25.
    const Color over = DrawnOver(Srgb(0, 0, 0), 0.75f, Color::White());
    EXPECT_NEAR(over.r, 0.25f, 1e-6f);
    EXPECT_EQ(over.a, 1.0f);
    EXPECT_EQ(DrawnOver(Srgb(10, 20, 30), 1, Color::White()), Srgb(10, 20, 30));
    // 0.5 * 255 is 127.5 and rounds up to 128; 0.999 gives 254.7 and rounds to 255. Values outside
    // 0 to 1 are clamped first.
    const Color stepped = OnByteSteps({0.5f, 1.2f, -0.1f, 0.999f});
    EXPECT_FLOAT_EQ(stepped.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(stepped.g, 1.0f);
    EXPECT_FLOAT_EQ(stepped.b, 0.0f);
    EXPECT_FLOAT_EQ(stepped.a, 1.0f);
}

} // namespace
} // namespace engine
