#include "game/puzzle/SymbolContrast.h"

#include "game/puzzle/ColorSymbol.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace game;
namespace Contrast = SymbolContrast;

TEST(SymbolContrastTest, GivesWcagRatios) {
    const Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255};
    EXPECT_NEAR(Contrast::Ratio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(Contrast::Ratio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast::Ratio({120, 40, 200, 255}, {120, 40, 200, 0}), 1.0, 1e-9);
    // WCAG's own examples: #767676 is the lightest grey that carries text on white, #949494
    // the lightest that carries large text.
    EXPECT_NEAR(Contrast::Ratio({118, 118, 118, 255}, white), 4.54, 0.01);
    EXPECT_NEAR(Contrast::Ratio({148, 148, 148, 255}, white), 3.03, 0.01);
}

// Dark colours take the light ink and light ones the dark; whichever it takes, no colour is
// left below 3.5:1.
TEST(SymbolContrastTest, EveryColourTakesTheInkThatStandsOutMore) {
    double lowest = 21;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Rgba ground{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b), 255};
                const Rgba ink = Contrast::InkOn(ground);
                const double light = Contrast::Ratio(Contrast::kLightInk, ground);
                const double dark = Contrast::Ratio(Contrast::kDarkInk, ground);
                EXPECT_EQ(ink, light >= dark ? Contrast::kLightInk : Contrast::kDarkInk);
                lowest = std::min(lowest, std::max(light, dark));
            }
    for (int v = 0; v < 256; ++v) {
        const Rgba grey{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                        static_cast<std::uint8_t>(v), 255};
        lowest = std::min(lowest, Contrast::Ratio(Contrast::InkOn(grey), grey));
    }
    EXPECT_GE(lowest, 3.5);
    EXPECT_EQ(Contrast::InkOn({20, 30, 90, 255}), Contrast::kLightInk);
    EXPECT_EQ(Contrast::InkOn({250, 220, 60, 255}), Contrast::kDarkInk);
}

TEST(ColorSymbolTest, EachColourOfALevelHasItsOwnSymbolAndName) {
    std::set<ColorSymbol> symbols;
    std::set<std::string> names;
    for (int color = 0; color < static_cast<int>(kColorSymbols.size()); ++color) {
        const auto symbol = SymbolOf(color);
        ASSERT_TRUE(symbol.has_value()) << color;
        EXPECT_EQ(SymbolOf(color), symbol) << "the same colour, the same symbol";
        symbols.insert(*symbol);
        names.insert(std::string(SymbolName(*symbol)));
    }
    EXPECT_EQ(symbols.size(), kColorSymbols.size());
    EXPECT_EQ(names.size(), kColorSymbols.size());
    EXPECT_EQ(names.count(""), 0u);
    EXPECT_EQ(SymbolName(*SymbolOf(0)), "circle");
    EXPECT_FALSE(SymbolOf(-1).has_value());
    EXPECT_FALSE(SymbolOf(static_cast<int>(kColorSymbols.size())).has_value());
}

} // namespace
