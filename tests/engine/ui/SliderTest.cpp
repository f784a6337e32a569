/*
 * Drives a Slider with simulated presses, moves and releases as well as direct calls, then reads
 * back its value, the handle's position and the fill. A listener added in setup appends every
 * value it hears to heard, so a test can check what was reported and also what stayed quiet. Setup
 * builds the track, its fill and its handle and runs one frame before the test body begins.
 */
#include "engine/ui/Slider.h"

#include "engine/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A track 200 units long from x = -100 to 100, values 0 to 10.
class SliderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        track = AddBox(Root(), "volume", {0, 0}, {200, 20});
        GameObject* fill = AddBox(*track, "fill", {0, 0}, {0, 0});
        fill->Rect().Stretch();
        GameObject* handle = AddBox(*track, "handle", {0, 0}, {20, 40});
        slider = track->AddComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->fillRect = fill->GetComponent<Image>();
        slider->handleRect = handle;
        slider->AddValueChangedListener([this](float v) { heard.push_back(v); });
        RunFrames(1);
    }
    float HandleX() const { return slider->handleRect->LocalToRoot().Apply({0, 0}).x; }

    GameObject* track = nullptr;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

// x = 50 is 150 units from the left end at -100, so the value is 150 / 200 * 10 = 7.5 and the fill
// is 150 wide. The release at the same point reports nothing more.
TEST_F(SliderTest, APressOnTheTrackSetsTheValueFromThePointer) {
    Press({50, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(HandleX(), 50);
    EXPECT_FLOAT_EQ(slider->fillRect->gameObject->Size().x, 150)
        << "a sized fill ends at the value";
    Release({50, 0});
    EXPECT_EQ(heard, (std::vector<float>{7.5f}));
}

TEST_F(SliderTest, DraggingFollowsThePointerAndStopsAtTheEnds) {
    Press({0, 0});
    // y = 30 is off the 20 high track, yet the drag goes on and x alone counts: (-60 + 100) / 200
    // * 10 = 2.
    MoveTo({-60, 30});
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    MoveTo({400, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_FLOAT_EQ(HandleX(), 100);
    MoveTo({-400, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    Release({-400, 0});
    MoveTo({0, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0) << "no drag after release";
    EXPECT_EQ(heard, (std::vector<float>{5, 2, 10, 0}));
}

TEST_F(SliderTest, AFilledImageShowsTheValueAsItsFillAmount) {
    Image* fill = slider->fillRect;
    fill->type = Image::Type::FilledHorizontal;
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // The value is already 10 after clamping 12, so this call adds nothing to heard.
    slider->SetValue(10);
    slider->SetValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
    // 4 of 10 puts the handle at -100 + 0.4 * 200 = -20, although no listener was told.
    EXPECT_FLOAT_EQ(HandleX(), -20);
    EXPECT_EQ(heard, (std::vector<float>{10}));
    slider->RemoveAllListeners();
    slider->SetValue(1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderTest, IgnoresThePointerWhenNotInteractable) {
    slider->interactable = false;
    Press({50, 0});
    Release({50, 0});
    slider->interactable = true;
    // The slider's own flag is back on, so here the group on the same object is what blocks the
    // press.
    track->AddComponent<CanvasGroup>()->interactable = false;
    Press({50, 0});
    Release({50, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace engine
