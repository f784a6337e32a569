#include "engine/render/RenderSurface.h"

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <memory>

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

} // namespace
} // namespace engine
