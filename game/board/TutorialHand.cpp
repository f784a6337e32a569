/*
 * Works out the hand's next position from the step alone, keeping no state: slides build on the
 * current position, while the bob follows the clock and ignores it.
 */
#include "game/board/TutorialHand.h"

#include <cmath>

namespace game {

engine::Vector2 TutorialHand::Next(const TutorialStep& step, engine::Vector2 current, bool held,
                                   float dt, float fixedTime) {
    using Motion = TutorialStep::Motion;
    engine::Vector2 next = current;
    switch (step.motion) {
    case Motion::SlideRight:
        next.x += kSlideSpeed * dt;
        return next.x > step.motionLimit || held ? step.motionOrigin : next;
    case Motion::SlideDown:
        next.y -= kSlideSpeed * dt;
        return next.y < step.motionLimit || held ? step.motionOrigin : next;
    case Motion::Bob: {
        // c runs between 30 and 70, so an origin of (100, -80) swings from (130, -110) to (170,
        // -150).
        const float c = 20 * std::sin(5 * fixedTime) + 50;
        return {c + step.motionOrigin.x, step.motionOrigin.y - c};
    }
    case Motion::None:
        break;
    }
    return current;
}

} // namespace game
