#include "engine/core/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/BrowserPage.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten.h>

// The browser's loop around Engine::RunFrame: the page's animation callback runs one frame at a
// time and the browser paces it; while nothing moves, the callbacks pass without a frame.
namespace engine {
namespace {
struct BrowserRun {
    FrameLoop* loop = nullptr;
    float fixedDeltaTime = 0;
    long frames = -1;
    long frame = 0;
    double lastFrame = 0;   // seconds, when the last frame ran
    double lastSkipped = 0; // seconds, the last callback that ran no frame
};

double Now() {
    return emscripten_get_now() / 1000.0;
}

bool Idle(const BrowserRun& run, double now) {
    if (run.frame == 0 || Engine::Busy() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return false;
    const double due = std::min(Engine::SecondsUntilDue(), FrameLoop::kMaxIdleWait);
    return now - run.lastFrame < due;
}

void Stop() {
    emscripten_cancel_main_loop();
    Engine::ApplicationQuit();
    BrowserPage::Leave();
}

void AnimationFrame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    if (Platform::QuitRequested() || (run.frames >= 0 && run.frame >= run.frames)) return Stop();
    const double now = Now();
    if (Idle(run, now)) {
        run.lastSkipped = now;
        return;
    }
    // Time passed idle is time the game lived through; a hidden tab's pause is cut short.
    const double idle = std::max(0.0, run.lastSkipped - run.lastFrame);
    const double measured = run.frame == 0 ? 1.0 / 60 : now - run.lastFrame;
    const double dt = run.fixedDeltaTime > 0 ? run.fixedDeltaTime
                                             : std::min(measured, FrameLoop::kMaxFrameTime + idle);
    run.lastFrame = now;
    ++run.frame;
    if (!run.loop->Step(static_cast<float>(dt), true)) return Stop();
    BrowserPage::FrameRan((Now() - now) * 1000);
}
} // namespace

void FrameLoop::Run(float fixedDeltaTime, long frames) {
    // The browser unwinds main() when the loop starts: the run lives on past it.
    static BrowserRun run;
    run = BrowserRun{this, fixedDeltaTime, frames};
    BrowserPage::Attach();
    emscripten_set_main_loop_arg(AnimationFrame, &run, 0, true);
}

} // namespace engine
