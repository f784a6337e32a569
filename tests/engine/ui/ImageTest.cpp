#include "engine/ui/Image.h"

#include "engine/EngineFixture.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// Draws headless at one pixel per unit and reads the pixels back.
class ImageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = std::make_unique<Renderer>(nullptr, 1366, 768);
        ASSERT_TRUE(renderer->Ok());
        // Four columns, red, green, blue, yellow, two rows high.
        std::vector<uint8_t> rgba;
        for (int row = 0; row < 2; ++row)
            for (const auto& c : kColumns)
                rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
        picture = std::make_shared<Picture>(4, 2, std::move(rgba));
        image = AddBox(Root(), "picture", {0, 0}, {100, 100})->GetComponent<Image>();
        image->sprite = picture;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        picture.reset();
        renderer.reset();
    }
    // The colour at a point in units from the screen centre, y up.
    SDL_Color Draw(Vector2 at) {
        renderer->Clear(Color::Black());
        Canvas::Draw(Root(), *renderer);
        const Vector2 p = renderer->UnitsToPixels(at);
        const SDL_Rect pixel{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
        uint8_t rgba[4] = {};
        SDL_RenderReadPixels(renderer->Handle(), &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    static constexpr uint8_t kColumns[4][3] = {
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};

    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Picture> picture;
    Image* image = nullptr;
};

struct SampleCase {
    const char* name;
    Image::Aspect aspect;
    Vector2 at;
    int column; // -1: nothing drawn there
};

class ImageAspectTest : public ImageTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(ImageAspectTest, MapsThePictureOntoItsRectangle) {
    const SampleCase& c = GetParam();
    image->aspect = c.aspect;
    const SDL_Color got = Draw(c.at);
    if (c.column < 0) {
        EXPECT_EQ(got.r + got.g + got.b, 0) << c.name;
        return;
    }
    EXPECT_NEAR(got.r, kColumns[c.column][0], 40) << c.name;
    EXPECT_NEAR(got.g, kColumns[c.column][1], 40) << c.name;
    EXPECT_NEAR(got.b, kColumns[c.column][2], 40) << c.name;
}

// The 4 x 2 picture in a 100 x 100 square: stretched, the columns are 25 wide; fitted, it is
// 100 x 50 in the middle; filled, only its middle half (green, blue) covers the square.
INSTANTIATE_TEST_SUITE_P(
    Aspects, ImageAspectTest,
    ::testing::Values(SampleCase{"stretch, first column", Image::Aspect::Stretch, {-37, 40}, 0},
                      SampleCase{"stretch, last column", Image::Aspect::Stretch, {37, -40}, 3},
                      SampleCase{"fit, first column", Image::Aspect::Fit, {-37, 0}, 0},
                      SampleCase{"fit, above the picture", Image::Aspect::Fit, {0, 40}, -1},
                      SampleCase{"fill, left half", Image::Aspect::Fill, {-25, 40}, 1},
                      SampleCase{"fill, right half", Image::Aspect::Fill, {25, -40}, 2}));

TEST_F(ImageTest, AFilledImageShowsItsShareFromTheLeft) {
    image->type = Image::Type::FilledHorizontal;
    image->fillAmount = 0.5f;
    EXPECT_GT(Draw({-37, 0}).r, 200);
    EXPECT_GT(Draw({-12, 0}).g, 200);
    const SDL_Color right = Draw({25, 0});
    EXPECT_EQ(right.r + right.g + right.b, 0);
}

// A sliced bar filled to a share keeps its right end: the 4 x 2 picture with one column kept
// at each side shows its last column (yellow) at the right edge of the filled part.
TEST_F(ImageTest, AFilledSlicedImageKeepsItsEndsAtEveryShare) {
    image->SetSliced(1, 0, 1, 0, 10);
    image->type = Image::Type::FilledHorizontal;
    image->fillAmount = 0.5f;
    const SDL_Color end = Draw({-5, 0});
    EXPECT_GT(end.r, 200);
    EXPECT_GT(end.g, 200);
    EXPECT_LT(end.b, 60);
    const SDL_Color beyond = Draw({25, 0});
    EXPECT_EQ(beyond.r + beyond.g + beyond.b, 0);
}

TEST_F(ImageTest, WithoutAPictureItFillsItsRectangleWithItsColour) {
    image->sprite = nullptr;
    image->color = {0, 0, 1, 1};
    EXPECT_EQ(Draw({45, 45}).b, 255);
    EXPECT_EQ(Draw({55, 0}).b, 0);
}

// Two images drawing a large picture at the same other size (a background and the one fading
// in over it) share one scaled copy: the picture is read once, not once per image. A drawing
// at another size needs a copy of its own.
TEST_F(ImageTest, ImagesDrawingALargePictureAtOneSizeShareItsScaledCopy) {
    constexpr int kSide = 600;
    auto large = std::make_shared<Picture>(kSide, kSide, std::vector<uint8_t>{});
    int reads = 0;
    large->SetReader([&] {
        ++reads;
        std::vector<uint8_t> red;
        for (int i = 0; i < kSide * kSide; ++i)
            red.insert(red.end(), {255, 0, 0, 255});
        return red;
    });
    image->sprite = nullptr;
    image->color = Color::Clear();
    for (const float x : {-400.0f, 0.0f})
        AddBox(Root(), "background", {x, 0}, {300, 300})->GetComponent<Image>()->sprite = large;
    EXPECT_EQ(Draw({-400, 0}).r, 255);
    EXPECT_EQ(Draw({0, 0}).r, 255);
    EXPECT_EQ(reads, 1);

    AddBox(Root(), "larger", {400, 0}, {350, 350})->GetComponent<Image>()->sprite = large;
    EXPECT_EQ(Draw({400, 0}).r, 255);
    EXPECT_EQ(reads, 2);
}

} // namespace
} // namespace engine
