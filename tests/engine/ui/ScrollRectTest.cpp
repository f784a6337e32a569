/*
 * Drags, flings and resizes a scrolling list and checks where its content ends up. Simulated
 * presses and moves go through the event system, which decides between a click on a button, a drag
 * of the list and a drag that a slider keeps. The tests read the result from the content's
 * position, the normalized position, the velocity and the recorded reports. Inertia is off unless
 * a test turns it on, so that a plain drag moves the content by exactly its own distance.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/EngineFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A 300 x 200 view over a 600 x 600 content hung from the view's top centre: at the start the
// content's top edge is at the view's, and it can go 400 up and 150 to either side.
class ScrollRectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* list = Root().AddChild("list");
        list->Rect().sizeDelta = {300, 200};
        GameObject* viewport = list->AddChild("viewport");
        viewport->Rect().Stretch();
        viewport->AddComponent<RectMask>();
        content = AddBox(*viewport, "content", {0, 0}, {600, 600});
        // With anchors and pivot all at the top centre, the content's localPosition is (0, 0) at
        // the start and then equals the distance scrolled.
        content->Rect().anchorMin = content->Rect().anchorMax = content->Rect().pivot = {0.5f, 1};
        scroll = list->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->inertia = false;
        scroll->AddValueChangedListener([this](Vector2 p) { heard.push_back(p); });
        RunFrames(1);
    }
    // Centred on the view at the start: the content's centre is 300 below its top edge.
    GameObject* AddItemButton(Vector2 position) {
        GameObject* item = AddBox(*content, "item", position, {100, 60});
        item->AddComponent<Button>()->AddListener([this] { ++clicks; });
        RunFrames(1);
        return item;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what = "") {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }

    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> heard;
    int clicks = 0;
};

struct AxesCase {
    bool horizontal;
    bool vertical;
    Vector2 moved;
};

class ScrollRectAxesTest : public ScrollRectTest, public ::testing::WithParamInterface<AxesCase> {};

TEST_P(ScrollRectAxesTest, DraggingMovesTheContentAlongTheEnabledAxes) {
    const AxesCase& c = GetParam();
    scroll->horizontal = c.horizontal;
    scroll->vertical = c.vertical;
    Drag({0, 0}, {-50, 80});
    ExpectNear(content->localPosition, c.moved);
}

INSTANTIATE_TEST_SUITE_P(Axes, ScrollRectAxesTest,
                         ::testing::Values(AxesCase{true, true, {-50, 80}},
                                           AxesCase{true, false, {-50, 0}},
                                           AxesCase{false, true, {0, 80}},
                                           AxesCase{false, false, {0, 0}}));

TEST_F(ScrollRectTest, TheContentStopsAtItsEdges) {
    Drag({0, 0}, {0, -90});
    ExpectNear(content->localPosition, {0, 0}, "its top edge cannot come below the view's");
    // The view reaches only 100 up and down from its centre, so a long way takes several drags.
    // Three of 180 ask for 540, and the content stops at 400; the sideways ones ask for 360 and
    // stop at 150.
    Drag({0, -90}, {0, 90});
    Drag({0, -90}, {0, 90});
    Drag({0, -90}, {0, 90});
    ExpectNear(content->localPosition, {0, 400}, "nor its bottom edge above the view's");
    Drag({-90, 0}, {90, 0});
    Drag({-90, 0}, {90, 0});
    ExpectNear(content->localPosition, {150, 400});
}

TEST_F(ScrollRectTest, TheNormalizedPositionReadsAndMovesTheContent) {
    ExpectNear(scroll->NormalizedPosition(), {0.5f, 1});
    Drag({0, 0}, {-75, 100});
    // The range is 300 across and 400 down. From 0.5, 75 to the left adds 75 / 300; from 1, 100 up
    // takes off 100 / 400. So x grows towards the content's right end, and y falls from 1 at the
    // top to 0 at the bottom.
    ExpectNear(scroll->NormalizedPosition(), {0.75f, 0.75f});
    scroll->SetNormalizedPosition({0, 0});
    ExpectNear(content->localPosition, {150, 400});
    scroll->SetNormalizedPosition({1, 0.5f});
    ExpectNear(content->localPosition, {-150, 200});
    // Values outside 0 to 1 are held at the nearest end.
    scroll->SetNormalizedPosition({2, -1});
    ExpectNear(scroll->NormalizedPosition(), {1, 0});
    ASSERT_FALSE(heard.empty());
    ExpectNear(heard.back(), {1, 0});
    const size_t count = heard.size();
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(heard.size(), count) << "no news without a move";
}

TEST_F(ScrollRectTest, ContentThatFitsTheViewSitsAtTheTopLeftAndDoesNotMove) {
    content->Rect().sizeDelta = {200, 150};
    RunFrames(1);
    ExpectNear(scroll->NormalizedPosition(), {0, 1});
    Drag({0, 50}, {40, 90});
    // The content is 200 wide with its pivot at the top centre, so (-100, 0) is its top left
    // corner. It must still lie on the view's own corner, (-150, 100), after the drag.
    const Vector2 topLeft = content->LocalTransform().Apply({-100, 0});
    ExpectNear(topLeft, {-150, 100});
}

TEST_F(ScrollRectTest, ContentThatShrinksIsPulledBackInsideTheView) {
    scroll->SetNormalizedPosition({0.5f, 0});
    content->Rect().sizeDelta = {600, 300};
    // The content is now only 100 higher than the view, so the old offset of 400 is too far. The
    // frame is what pulls it back.
    RunFrames(1);
    ExpectNear(content->localPosition, {0, 100});
}

TEST_F(ScrollRectTest, AfterReleaseTheContentGlidesOnAndSlowsDown) {
    scroll->inertia = true;
    Press({0, -80});
    for (int i = 1; i <= 6; ++i)
        MoveTo({0, -80 + 15.0f * i});
    // The release is only queued, so the loop's first frame handles it and steps[0] already
    // belongs to the glide. The loop ends at the first frame without movement, or after 240 frames
    // if the content never rests.
    Input::QueuePointer(Input::RawKind::Up, {0, 10});
    std::vector<float> steps;
    float last = content->localPosition.y;
    for (int i = 0; i < 240 && (steps.empty() || steps.back() > 0); ++i) {
        RunFrames(1);
        steps.push_back(content->localPosition.y - last);
        last = content->localPosition.y;
    }
    ASSERT_GT(steps.size(), 3u);
    EXPECT_GT(steps[0], 0) << "it goes on after the release";
    // The small allowance is for rounding in the differences between positions.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i;
    EXPECT_EQ(steps.back(), 0) << "and comes to rest";
    EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, TheGlideSlowsByTheTimePassedNotByTheFrames) {
    scroll->inertia = true;
    for (const float dt : {1.0f / 30, 1.0f / 120}) {
        // Each pass starts again from the top. At no more than 300 units a second, half a second
        // covers at most 150 of the 400 available, so no edge can disturb the speed.
        scroll->SetNormalizedPosition({0.5f, 1});
        scroll->velocity = {0, 300};
        // Half a second is 15 frames at the first rate and 60 at the second. Rounding keeps a
        // quotient just under a whole number from losing a frame.
        RunFrames(static_cast<int>(std::lround(0.5f / dt)), dt);
        // The rate is the share of the speed left after one second, so half a second leaves its
        // square root.
        EXPECT_NEAR(scroll->velocity.y, 300 * std::pow(scroll->decelerationRate, 0.5f), 0.5f) << dt;
    }
}

TEST_F(ScrollRectTest, TheGlideStopsAtAnEdge) {
    scroll->inertia = true;
    // The content is already at its top stop and this speed pulls it further down, so one frame
    // has to end the glide.
    scroll->velocity = {0, -500};
    RunFrames(1);
    ExpectNear(content->localPosition, {0, 0});
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollRectTest, APressOnAButtonThatStaysPutClicksIt) {
    // The content's centre starts 200 below the view's centre, so this button lies right under the
    // press at (0, 0).
    AddItemButton({0, 200});
    Drag({0, 0}, {0, EventSystem::kDragThreshold - 2});
    EXPECT_EQ(clicks, 1);
    ExpectNear(content->localPosition, {0, 0});
}

TEST_F(ScrollRectTest, APressOnAButtonThatTurnsIntoADragScrollsInstead) {
    GameObject* item = AddItemButton({0, 200});
    Press({0, 0});
    MoveTo({0, 10});
    EXPECT_TRUE(item->GetComponent<Button>()->IsPressed());
    // This move passes the drag threshold: the press goes over from the button to the list, and
    // the button does not get it back when the pointer returns.
    MoveTo({0, 60});
    EXPECT_FALSE(item->GetComponent<Button>()->IsPressed()) << "its press was cancelled";
    EXPECT_EQ(EventSystem::Pressed(), scroll->gameObject);
    ExpectNear(content->localPosition, {0, 60}, "the whole drag from the press point counts");
    MoveTo({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 0) << "released over the button, yet no click";
    ExpectNear(content->localPosition, {0, 0});
}

TEST_F(ScrollRectTest, ASliderInTheContentKeepsItsOwnDrags) {
    GameObject* track = AddBox(*content, "volume", {0, 200}, {200, 20});
    auto* slider = track->AddComponent<Slider>();
    RunFrames(1);
    // The track runs from x -100 to 100, so x 60 is 160 / 200 of the way, or 0.8. The drag goes
    // just as far upwards, yet the list must not take it.
    Drag({0, 0}, {60, 60});
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    ExpectNear(content->localPosition, {0, 0});
}

} // namespace
} // namespace engine
