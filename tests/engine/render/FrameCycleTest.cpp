#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace engine {
namespace {

// A soft cross turning in steps over a square, under another: the frames of its second time
// round are put back from what they changed, and show what drawing them whole shows. Headless,
// and in a window's own pixels (the test runs on SDL's dummy video).
class FrameCycleTest : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kSteps = 6; // to a quarter turn, after which the cross looks the same

    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); // drawn by the CPU (SDL_Quit clears it)
        window = std::make_unique<Window>(GetParam(), 96, 64, "cycle");
        constexpr int kSide = 32;
        std::vector<uint8_t> rgba(kSide * kSide * 4);
        std::mt19937 noise(5);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int dx = std::abs(2 * x - kSide + 1), dy = std::abs(2 * y - kSide + 1);
                uint8_t* p = &rgba[(y * kSide + x) * 4];
                // Noise, so that a turn changes pixels by more amounts than a change numbers.
                p[0] = static_cast<uint8_t>(noise());
                p[1] = static_cast<uint8_t>(noise());
                p[2] = static_cast<uint8_t>(noise());
                p[3] = static_cast<uint8_t>(std::min(dx, dy) < 8 ? 230 - 3 * std::max(dx, dy) : 0);
            }
        cross = Texture::FromRgbaBottomRowFirst(renderer(), kSide, kSide, rgba);
    }
    Renderer& renderer() { return window->GetRenderer(); }

    void Draw(float degrees, Vector2 top, bool force = false) {
        renderer().BeginFrame({0.9f, 0.9f, 0.8f, 1});
        Square({-150, 0}, 450, {0.2f, 0.5f, 0.9f, 1});
        const float a = degrees * 3.14159265f / 180, c = 400 * std::cos(a), s = 400 * std::sin(a);
        const Vector2 corners[4] = {
            {-c + s, -s - c}, {c + s, s - c}, {c - s, s + c}, {-c - s, -s + c}};
        renderer().DrawQuad(cross.get(), corners, 0, 0, 1, 1, {1, 1, 1, 0.8f});
        Square(top, 120, {0.1f, 0.1f, 0.1f, 0.6f});
        renderer().EndFrame(force);
    }
    void Square(Vector2 centre, float half, Color tint) {
        const Vector2 corners[4] = {centre + Vector2{-half, -half}, centre + Vector2{half, -half},
                                    centre + Vector2{half, half}, centre + Vector2{-half, half}};
        renderer().DrawQuad(nullptr, corners, 0, 0, 1, 1, tint);
    }
    static float Turn(int step) { return static_cast<float>(step % kSteps) * 90.0f / kSteps; }

    std::vector<Uint32> Pixels() {
        std::vector<Uint32> pixels(
            static_cast<size_t>(renderer().PixelWidth() * renderer().PixelHeight()));
        SDL_RenderReadPixels(renderer().Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             renderer().PixelWidth() * 4);
        return pixels;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Texture> cross;
};

TEST_P(FrameCycleTest, TheSecondTimeRoundIsPutBackAsDrawn) {
    ASSERT_TRUE(renderer().Ok());
    const Vector2 top{430, 150};
    Draw(Turn(0), top, true);
    for (int step = 1; step <= kSteps; ++step)
        Draw(Turn(step), top);
    EXPECT_EQ(renderer().FramesRepeated(), 0) << "the first time round is drawn";
    std::vector<std::vector<Uint32>> shown;
    for (int step = kSteps + 1; step <= 3 * kSteps; ++step) {
        Draw(Turn(step), top);
        shown.push_back(Pixels());
    }
    EXPECT_EQ(renderer().FramesRepeated(), 2 * kSteps);
    for (int step = kSteps + 1; step <= 3 * kSteps; ++step) {
        Draw(Turn(step), top, true);
        EXPECT_EQ(shown[static_cast<size_t>(step - kSteps - 1)], Pixels()) << "step " << step;
    }
}

TEST_P(FrameCycleTest, AStepMissedOrAnyOtherChangeShowsTheFrameAsDrawn) {
    ASSERT_TRUE(renderer().Ok());
    Draw(Turn(0), {430, 150}, true);
    for (int step = 1; step <= 2 * kSteps; ++step)
        Draw(Turn(step), {430, 150});
    const long repeated = renderer().FramesRepeated();
    struct Case {
        const char* what;
        int step;
        Vector2 top;
    };
    const Case cases[] = {
        {"two steps in one frame", 2 * kSteps + 2, {430, 150}},
        {"the square on top moved", 2 * kSteps + 3, {-430, 150}},
        {"the turn goes on after it", 2 * kSteps + 4, {-430, 150}},
    };
    for (const Case& c : cases) {
        Draw(Turn(c.step), c.top);
        const std::vector<Uint32> shown = Pixels();
        Draw(Turn(c.step), c.top, true);
        EXPECT_EQ(shown, Pixels()) << c.what;
    }
    EXPECT_EQ(renderer().FramesRepeated(), repeated + 1) << "only the missed step is put back";
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, FrameCycleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

} // namespace
} // namespace engine
