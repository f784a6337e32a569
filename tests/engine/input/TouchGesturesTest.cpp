/*
 * Feeds finger events straight into the gesture code and reads what it queues as raw input. One
 * finger alone queues nothing; a second one cancels the press, and from then on each move of
 * either finger queues a pinch measured against the state before it. TakeQueued also empties the
 * queue, so each check sees only the latest step.
 */
#include "engine/input/TouchGestures.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Touch : public ::testing::Test {
protected:
    // The input queue is shared by the whole program, so it is emptied on both sides of a test.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    TouchGestures touch;
};

TEST_F(Touch, OneFingerMakesNoGesture) {
    touch.FingerDown(1, {100, 100});
    touch.FingerMove(1, {150, 100});
    touch.FingerUp(1);
    EXPECT_TRUE(Input::TakeQueued().empty());
}

TEST_F(Touch, ASecondFingerCancelsThePressAndTwoFingersPinchAndPan) {
    touch.FingerDown(1, {100, 100});
    touch.FingerDown(2, {200, 100});
    auto queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::Cancel);

    touch.FingerMove(2, {300, 100}); // spread from 100 to 200, middle from 150 to 200
    queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::Pinch);
    EXPECT_FLOAT_EQ(queued[0].scale, 2);
    EXPECT_EQ(queued[0].pixels, (Vector2{200, 100}));
    EXPECT_EQ(queued[0].pan, (Vector2{50, 0}));

    // Each move alone changes the distance, to about 155 and back to 200, so the two scales differ
    // from 1 and only their product is 1. The middle goes from (200, 100) over (225, 120) to (250,
    // 140), half of the pan each time.
    touch.FingerMove(1, {150, 140}); // both moved by (50, 40) now: a pan, no zoom
    touch.FingerMove(2, {350, 140});
    queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 2u);
    Vector2 pan = queued[0].pan + queued[1].pan;
    EXPECT_FLOAT_EQ(pan.x, 50);
    EXPECT_FLOAT_EQ(pan.y, 40);
    EXPECT_NEAR(queued[0].scale * queued[1].scale, 1, 1e-5);
}

TEST_F(Touch, AFingerLeftAfterAPinchMakesNoGestureAndAThirdIsCarriedAlong) {
    touch.FingerDown(1, {100, 100});
    touch.FingerDown(2, {200, 100});
    touch.FingerDown(3, {300, 300}); // no second cancel
    touch.FingerMove(3, {320, 300}); // not one of the two that pinch
    // The one entry is the cancel from the second finger.
    EXPECT_EQ(Input::TakeQueued().size(), 1u);
    touch.FingerUp(1);
    // The third finger takes the place of the lifted one, and the pinch goes on without a new
    // cancel.
    touch.FingerMove(2, {250, 100}); // two fingers again: 2 and 3
    auto queued = Input::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, Input::RawKind::Pinch);
    touch.FingerUp(3);
    touch.FingerMove(2, {260, 100});
    touch.FingerUp(2);
    touch.FingerUp(99); // unknown: ignored
    EXPECT_TRUE(Input::TakeQueued().empty());
    EXPECT_EQ(touch.Fingers(), 0);
}

} // namespace
} // namespace engine
