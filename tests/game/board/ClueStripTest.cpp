#include "game/board/ClueStrip.h"

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/render/ColorContrast.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

using namespace game;

namespace {

engine::Color Srgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Hue in degrees on the colour wheel of the sRGB values.
float Hue(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float span = hi - std::min({c.r, c.g, c.b});
    if (span <= 0) return 0;
    float h = hi == c.r   ? (c.g - c.b) / span
              : hi == c.g ? 2 + (c.b - c.r) / span
                          : 4 + (c.r - c.g) / span;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

float HueApart(engine::Color a, engine::Color b) {
    const float d = std::fabs(Hue(a) - Hue(b));
    return std::min(d, 360 - d);
}

float Chroma(engine::Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

std::string Name(engine::Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return text;
}

class ClueStripTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    }
    // The opacity of the shipped strip art, as the board reads it off its strip template.
    static float ShippedCoverage() {
        engine::GameObject* strip = Root().AddChild("back");
        auto* image = strip->AddComponent<engine::Image>();
        image->sprite = engine::Assets::LoadPicture("ui/clue_strip");
        EXPECT_NE(image->sprite, nullptr);
        return ClueStrip::Coverage(*image);
    }
};

// Every colour of every shipped level: white digits keep WCAG's 4.5:1 on its strip, drawn
// with the shipped art over the lightest backdrop, and the strip keeps the colour's hue.
TEST_F(ClueStripTest, WhiteDigitsReadOnTheStripOfEveryShippedColour) {
    const float coverage = ShippedCoverage();
    EXPECT_LT(coverage, 1.0f) << "the art lets some backdrop through, which is counted";
    float lowest = 21;
    std::string lowestWhere;
    int colours = 0;
    for (const auto& volume : Data::volumes().ToArray())
        for (int l = 1; l <= volume.count; ++l) {
            const std::string path = LevelNames::PicturePath(volume.id, l);
            const auto picture = engine::Assets::LoadPicture(path, game::maxLevelPictureSide);
            ASSERT_NE(picture, nullptr) << path;
            const game::ColorGrid grid =
                game::ColorGrid::FromRgba(picture->Width(), picture->Height(), picture->Rgba(),
                                          game::ColorGrid::RowOrder::BottomFirst);
            for (const game::Rgba& p : grid.Palette()) {
                const engine::Color page = Srgb(p.r, p.g, p.b);
                const engine::Color strip = ClueStrip::ColorFor(page, coverage);
                const engine::Color white = engine::Color::White();
                const float contrast =
                    engine::ContrastRatio(white, engine::DrawnOver(strip, coverage, white));
                EXPECT_GE(contrast, ClueStrip::kMinDigitContrast) << path << " " << Name(page);
                if (Chroma(page) >= 0.1f) {
                    EXPECT_LE(HueApart(page, strip), 6.0f)
                        << path << " " << Name(page) << " -> " << Name(strip);
                }
                if (contrast < lowest) {
                    lowest = contrast;
                    lowestWhere = path + " " + Name(page) + " on " + Name(strip);
                }
                ++colours;
            }
        }
    EXPECT_GT(colours, 1000);
    std::printf("lowest digit contrast %.4f:1 (%s) over %d colours\n", lowest, lowestWhere.c_str(),
                colours);
    RecordProperty("lowestDigitContrast", std::to_string(lowest) + " " + lowestWhere);
}

// Colours whose long-standing strip already carries white digits keep it exactly; light ones
// are darkened only as far as the digits need, and stay their own hue.
TEST_F(ClueStripTest, KeepsTheOldShadeWhereItReadsAndDarkensLightColoursJustEnough) {
    struct Case {
        const char* what;
        engine::Color page;
        bool keepsOldShade;
    };
    const Case cases[] = {
        {"deep red", Srgb(178, 34, 34), true},   {"black", Srgb(0, 0, 0), true},
        {"dark teal", Srgb(72, 110, 120), true}, {"cream", Srgb(244, 240, 224), false},
        {"gold", Srgb(255, 213, 79), false},     {"white", Srgb(255, 255, 255), false},
        {"sky", Srgb(108, 182, 224), false},
    };
    const float coverage = 235 / 255.0f;
    for (const Case& c : cases) {
        const engine::Color strip = ClueStrip::ColorFor(c.page, coverage);
        const engine::Color old =
            engine::OnByteSteps({(c.page.r * 0.8f + 0.1f) * 0.8f, (c.page.g * 0.8f + 0.1f) * 0.8f,
                                 (c.page.b * 0.8f + 0.1f) * 0.8f, 1});
        EXPECT_EQ(strip == old, c.keepsOldShade) << c.what << " " << Name(strip);
        EXPECT_GE(ClueStrip::DigitContrast(strip, coverage), ClueStrip::kMinDigitContrast)
            << c.what;
        if (!c.keepsOldShade) {
            EXPECT_LT(ClueStrip::DigitContrast(old, coverage), ClueStrip::kMinDigitContrast)
                << c.what;
            // Just enough: one byte step lighter in light would no longer pass.
            EXPECT_LT(ClueStrip::DigitContrast(engine::ScaledLight(strip, 1.04f), coverage),
                      ClueStrip::kMinDigitContrast + 0.2f)
                << c.what;
        }
    }
    const engine::Color opaque = ClueStrip::ColorFor(Srgb(244, 240, 224), 1);
    EXPECT_GE(ClueStrip::DigitContrast(opaque, 1), ClueStrip::kMinDigitContrast);
    EXPECT_GT(engine::RelativeLuminance(opaque),
              engine::RelativeLuminance(ClueStrip::ColorFor(Srgb(244, 240, 224), coverage)))
        << "art that lets the light backdrop through asks for a darker strip";
}

// The gold page's strip keeps the gold's hue beside a brown of the same picture (vol103/7),
// far from the brown's and from the brown's own strip.
TEST_F(ClueStripTest, AGoldStripStaysApartFromABrownBesideIt) {
    const engine::Color gold = Srgb(255, 213, 79), brown = Srgb(141, 90, 43);
    const float coverage = 235 / 255.0f;
    const engine::Color goldStrip = ClueStrip::ColorFor(gold, coverage);
    EXPECT_LT(HueApart(goldStrip, gold), 1.0f);
    EXPECT_GT(HueApart(goldStrip, brown), 15.0f);
    EXPECT_GT(HueApart(goldStrip, ClueStrip::ColorFor(brown, coverage)), 15.0f);
}

// Without art behind it (a layout without a picture) the strip hides all of the backdrop; a
// faded strip image lets more through.
TEST_F(ClueStripTest, CoverageIsTheArtsOpacityTimesTheImagesAlpha) {
    engine::GameObject* strip = Root().AddChild("back");
    auto* image = strip->AddComponent<engine::Image>();
    EXPECT_FLOAT_EQ(ClueStrip::Coverage(*image), 1.0f);
    image->color = {1, 1, 1, 0.5f};
    image->sprite = engine::Assets::LoadPicture("ui/clue_strip");
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_NEAR(ClueStrip::Coverage(*image), 0.5f * 235 / 255.0f, 0.01f);
}

} // namespace
