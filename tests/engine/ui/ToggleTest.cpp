/*
 * Clicks a Toggle with simulated presses and releases, or sets its state by call or field, and
 * checks that the state, the check mark's visibility and the listener's record in heard agree. The
 * check mark is a child object that the toggle shows and hides. Setup runs one frame, after which
 * the mark is already hidden because the toggle starts off.
 */
#include "engine/ui/Toggle.h"

#include "engine/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ToggleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = AddBox(Root(), "hard", {0, 0}, {80, 80});
        toggle = object->AddComponent<Toggle>();
        toggle->graphic = AddBox(*object, "check", {0, 0}, {40, 40});
        toggle->AddValueChangedListener([this](bool on) { heard.push_back(on); });
        RunFrames(1);
    }
    // The press is always in the middle; tests vary where it is released.
    void Click(Vector2 releaseAt = {0, 0}) {
        Press({0, 0});
        Release(releaseAt);
    }
    Toggle* toggle = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToggleTest, AClickFlipsItAndTheGraphicShowsExactlyWhenOn) {
    EXPECT_FALSE(toggle->graphic->ActiveSelf());
    Click({20, 20}); // on the check mark, which belongs to the toggle
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(toggle->graphic->ActiveSelf());
    Click();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(toggle->graphic->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, AReleaseOffTheToggleDoesNotFlipIt) {
    // The toggle reaches 40 units from its middle, so a release at 200 is well outside and cancels
    // the click.
    Click({200, 0});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ToggleTest, SettingTheStateShowsItAndNotifiesOnlyOnChange) {
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->graphic->ActiveSelf());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->graphic->ActiveSelf());
    // Writing the field tells no listener. The graphic catches up in the next frame, and heard
    // keeps its single entry.
    toggle->isOn = true; // as a layout sets it
    RunFrames(1);
    EXPECT_TRUE(toggle->graphic->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    toggle->RemoveAllListeners();
    toggle->SetIsOn(false);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ToggleTest, DoesNotFlipWhenNotInteractable) {
    toggle->interactable = false;
    Click();
    toggle->interactable = true;
    // The toggle's own flag is on again, so this click is stopped by the group.
    toggle->gameObject->AddComponent<CanvasGroup>()->interactable = false;
    Click();
    EXPECT_FALSE(toggle->isOn);
}

} // namespace
} // namespace engine
