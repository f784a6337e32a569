/*
 * Coroutine that first clears the backdrop, then sets its alpha in proportion to the elapsed
 * fixed-step time, once per step, until a second is reached.
 */
#include "game/windows/BackdropFade.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

engine::Sequence BackdropFade(engine::Image& backdrop) {
    backdrop.color = engine::Color::Clear();
    float t = engine::Time::fixedDeltaTime;
    co_await engine::NextFixedStep{};
    while (true) {
        backdrop.color = engine::Color::Black().WithAlpha(kBackdropAlpha * t);
        if (t >= 1) co_return;
        t += engine::Time::fixedDeltaTime;
        co_await engine::NextFixedStep{};
    }
}

} // namespace game
