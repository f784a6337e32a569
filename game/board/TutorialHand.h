#pragma once

#include "engine/core/Math.h"
#include "game/board/TutorialStep.h"

namespace game {

// The gestures the tutorial's hand acts out: a slide along a row or down a column, over and
// over, or a bob towards one spot, as a tap.
class TutorialHand {
public:
    static constexpr float kSlideSpeed = 300; // units a second

    // The hand's position after a frame of `step`'s motion. While the pointer is held the
    // hand waits at the slide's start, so that it starts from there again once let go.
    static engine::Vector2 Next(const TutorialStep& step, engine::Vector2 current, bool held,
                                float dt, float fixedTime);
};

} // namespace game
