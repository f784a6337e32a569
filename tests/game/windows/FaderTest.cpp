/*
 * Checks the full-screen fader: its alpha moves by 1 per second, down by default and up once
 * fadein is set, and it blocks presses until it is fully clear. The fixture puts a button beneath
 * the fader, so blocking is tested by real presses as well as by the CanvasGroup flags. Time
 * advances in frames of a sixtieth of a second.
 */
#include "game/windows/Fader.h"

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <vector>

namespace {

class FaderTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Added before the cover, so the cover lies above it and takes the press while it blocks
        // raycasts.
        button = AddBox(Root(), "button", {0, 0}, {200, 200})->AddComponent<engine::Button>();
        button->AddListener([this] { ++clicks; });
        engine::GameObject* cover = Root().AddChild("Fader");
        cover->Rect().Stretch();
        cover->AddComponent<engine::Image>();
        group = cover->AddComponent<engine::CanvasGroup>();
        fader = cover->AddComponent<game::Fader>();
    }

    static constexpr float kFrame = 1.0f / 60;
    static void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s gives 15 frames even if the division
        // falls slightly short.
        RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }
    // Compares the counter before and after, so earlier clicks in the same test do not matter.
    bool ClickGetsThrough() {
        const int before = clicks;
        Press({0, 0});
        Release({0, 0});
        return clicks > before;
    }

    engine::Button* button = nullptr;
    int clicks = 0;
    engine::CanvasGroup* group = nullptr;
    game::Fader* fader = nullptr;
};

// The static slot is filled as soon as the component is added, while cg stays null until the first
// frame. Code that runs before that frame must not use cg.
TEST_F(FaderTest, RegistersWhenCreatedAndTakesItsGroupWhenItStarts) {
    EXPECT_EQ(game::Fader::fader, fader);
    EXPECT_EQ(fader->cg, nullptr);
    RunFrames(1);
    EXPECT_EQ(fader->cg, group);
}

TEST_F(FaderTest, HalfClearFaderClearsInHalfASecondAndThenLetsPressesThrough) {
    group->alpha = 0.5f;
    Seconds(0.25f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-3f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(ClickGetsThrough());

    Seconds(0.25f);
    // Exactly zero, not merely close: blocking ends only when the fade has reached its end.
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(ClickGetsThrough());
}

TEST_F(FaderTest, FadingInCoversTheScreenWithinASecond) {
    struct Case {
        float seconds;
        float alpha;
    };
    const std::vector<Case> cases{{0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    group->alpha = 0;
    RunFrames(1);
    fader->fadein = true;
    float elapsed = 0;
    for (const Case& c : cases) {
        // The times in the cases are counted from the start of the fade, so only the difference is
        // run. The last case goes half a second past full cover to show that the alpha stops at 1.
        Seconds(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(group->alpha, c.alpha, 1e-3f) << c.seconds << " s";
        EXPECT_TRUE(group->blocksRaycasts);
        EXPECT_TRUE(group->interactable);
    }
    EXPECT_FALSE(ClickGetsThrough());
}

TEST_F(FaderTest, DestroyedFaderLeavesTheSlotEmpty) {
    RunFrames(1);
    engine::GameObject::Destroy(fader->gameObject);
    // The slot is checked after a frame has run, which gives the destruction time to take effect.
    RunFrames(1);
    EXPECT_EQ(game::Fader::fader, nullptr);
}

} // namespace
