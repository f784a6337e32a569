/*
 * Runs a pop window's opening and closing in fixed 0.05 second frames and checks the look it has
 * reached at each stop. The window and its canvas group sit on one object, so opacity is read from
 * the group and size from the object. Opening starts clear at 80 percent of full size; setting
 * close takes the same path backwards until the window hides.
 */
#include "game/windows/PopWindow.h"

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace {

class TestPopWindow : public engine::Cloneable<TestPopWindow, game::PopWindow> {
public:
    void Open() { PopOpen(); }
};

class PopWindowTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* object = Root().AddChild("window");
        group = object->AddComponent<engine::CanvasGroup>();
        window = object->AddComponent<TestPopWindow>();
        RunFrames(1);
    }

    static constexpr float kFrame = 0.05f;
    static void Frames(int count) { RunFrames(count, kFrame); }
    void ExpectLook(float alpha, float scale) const {
        EXPECT_NEAR(group->alpha, alpha, 1e-4f);
        EXPECT_NEAR(window->gameObject->localScale.x, scale, 1e-4f);
        EXPECT_NEAR(window->gameObject->localScale.y, scale, 1e-4f);
    }

    engine::CanvasGroup* group = nullptr;
    TestPopWindow* window = nullptr;
};

TEST_F(PopWindowTest, GrowsFromEightyPercentAndClearToFullInAFifthOfASecond) {
    struct Case {
        int frames;
        float alpha;
        float scale;
    };
    const std::vector<Case> cases{
        {0, 0, 0.8f}, {1, 0.25f, 0.85f}, {2, 0.5f, 0.9f}, {4, 1, 1}, {10, 1, 1}};
    // One window serves all the cases, so each Open must also undo what the case before left.
    // Progress is a quarter per frame: after 2 frames alpha is 0.5 and scale is 0.8 + 0.2 * 0.5 =
    // 0.9.
    for (const Case& c : cases) {
        window->Open();
        ExpectLook(0, 0.8f);
        Frames(c.frames);
        ExpectLook(c.alpha, c.scale);
        EXPECT_TRUE(window->IsShown());
    }
}

TEST_F(PopWindowTest, ClosingShrinksFromWhereItStandsAndThenHides) {
    window->Open();
    Frames(2);
    window->close = true;
    Frames(1);
    EXPECT_TRUE(window->IsShown());
    ExpectLook(0.25f, 0.85f);
    Frames(2);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FLOAT_EQ(window->t, game::PopWindow::kSmallest);
}

TEST_F(PopWindowTest, FullSizeIsTheWindowsMaxScale) {
    window->maxScale = 1.5f;
    window->Open();
    // The start scales with maxScale too: 1.5 * 0.8 = 1.2.
    ExpectLook(0, 1.2f);
    Frames(5);
    ExpectLook(1, 1.5f);
}

TEST_F(PopWindowTest, OpeningAgainWhileClosingStartsOverFromSmall) {
    window->Open();
    Frames(4);
    window->close = true;
    Frames(1);
    window->Open();
    EXPECT_FALSE(window->close);
    ExpectLook(0, 0.8f);
    Frames(4);
    ExpectLook(1, 1);
}

} // namespace
