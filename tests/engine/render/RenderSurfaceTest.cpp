#include "engine/render/RenderSurface.h"

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

class RenderSurfaceTest : public EngineFixture {};

// A board-like object whose rectangle fills the surface: its left half red, its right half
// left empty, moved and scaled on the screen (which the surface must not see).
TEST_F(RenderSurfaceTest, DrawsAnObjectInItsOwnSpace) {
    Renderer renderer(nullptr, 320, 200);
    ASSERT_TRUE(renderer.Ok());
    GameObject* board = Root().AddChild("board");
    board->Rect().sizeDelta = {200, 100};
    board->localPosition = {300, -120};
    board->localScale = {0.3f, 0.3f};
    GameObject* half = board->AddChild("half");
    half->Rect().sizeDelta = {100, 100};
    half->localPosition = {-50, 0};
    half->AddComponent<Image>()->color = {1, 0, 0, 1};

    RenderSurface surface(renderer, 40, 20);
    ASSERT_TRUE(surface.Ok());
    surface.Render(*board);
    const auto picture = surface.ReadPicture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 40);
    const Color left = picture->GetPixel(10, 10);
    const Color right = picture->GetPixel(30, 10);
    EXPECT_FLOAT_EQ(left.r, 1);
    EXPECT_FLOAT_EQ(left.a, 1);
    EXPECT_FLOAT_EQ(right.a, 0);
}

// A dot in a large picture drawn eight times smaller covers as much as it did: its pixels are
// averaged, not a few of them picked (which turns a small dot into a plus or a square).
TEST_F(RenderSurfaceTest, APictureDrawnMuchSmallerKeepsItsCoverage) {
    Renderer renderer(nullptr, 320, 200);
    ASSERT_TRUE(renderer.Ok());
    constexpr int kSide = 128;
    constexpr float kRadius = 11; // the empty mark's dot
    std::vector<uint8_t> rgba(kSide * kSide * 4, 0);
    float covered = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy > kRadius * kRadius) continue;
            rgba[(y * kSide + x) * 4 + 3] = 255;
            covered += 1;
        }
    GameObject* cell = Root().AddChild("cell");
    cell->Rect().sizeDelta = {100, 100};
    cell->AddComponent<Image>()->sprite = std::make_shared<Picture>(kSide, kSide, std::move(rgba));

    constexpr int kDrawn = kSide / 8;
    RenderSurface surface(renderer, kDrawn, kDrawn);
    ASSERT_TRUE(surface.Ok());
    surface.Render(*cell);
    const auto picture = surface.ReadPicture();
    ASSERT_TRUE(picture);
    float drawn = 0;
    for (const Color& pixel : picture->GetPixels())
        drawn += pixel.a;
    EXPECT_NEAR(drawn, covered / 64, 0.5f);
}

// Sliced pictures side by side, like the strips behind a board's clues, at a size where their
// edges and the edges of their nine parts fall between pixels: every pixel is covered whole.
TEST_F(RenderSurfaceTest, SlicedPicturesSideBySideMeetWithoutSeams) {
    Renderer renderer(nullptr, 320, 200);
    ASSERT_TRUE(renderer.Ok());
    const auto opaque = std::make_shared<Picture>(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    constexpr int kStrips = 10;
    GameObject* row = Root().AddChild("row");
    row->Rect().sizeDelta = {100.0f * kStrips, 100};
    for (int i = 0; i < kStrips; ++i) {
        GameObject* strip = row->AddChild("strip");
        strip->Rect().sizeDelta = {100, 100};
        strip->localPosition = {100.0f * i + 50 - 50.0f * kStrips, 0};
        Image* image = strip->AddComponent<Image>();
        image->sprite = opaque;
        image->SetSliced(5, 5, 5, 5, 2.3f);
    }
    // 600 pixels across a screen of 1366 units, as on a narrow phone.
    for (const int width : {439, 447, 601}) {
        RenderSurface surface(renderer, width, width / kStrips);
        ASSERT_TRUE(surface.Ok());
        surface.Render(*row);
        const auto picture = surface.ReadPicture();
        ASSERT_TRUE(picture);
        // Between the first and the last column the row reaches, nothing shows through.
        int first = picture->Width(), last = -1;
        for (int x = 0; x < picture->Width(); ++x)
            if (picture->GetPixel(x, picture->Height() / 2).a > 0) {
                first = std::min(first, x);
                last = x;
            }
        ASSERT_GT(last - first, width / 2) << width << " pixels wide";
        int uncovered = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = first; x <= last; ++x)
                uncovered += picture->GetPixel(x, y).a < 1 ? 1 : 0;
        EXPECT_EQ(uncovered, 0) << width << " pixels wide";
    }
}

} // namespace
} // namespace engine
