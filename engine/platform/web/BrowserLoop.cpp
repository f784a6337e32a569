#include "engine/core/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/eventloop.h>

// The browser's loop around Engine::RunFrame: the page's animation callback runs one frame at a
// time and the browser paces it. While nothing moves the loop sleeps, as the desktop's does:
// the callbacks stop until input arrives, a timer of the game is due or the page changes
// something (a file arrived), so that an idle page draws nothing and costs nothing.
namespace engine {
namespace {
struct BrowserRun {
    FrameLoop* loop = nullptr;
    float fixedDeltaTime = 0;
    long frames = -1;
    long frame = 0;
    double lastFrame = 0;  // seconds, when the last frame ran
    double sleptSince = 0; // seconds, when the loop last went to sleep
    double slept = 0;      // seconds slept since the last frame
    bool sleeping = false;
    long wakeTimer = 0;
};
BrowserRun run;

double Now() {
    return emscripten_get_now() / 1000.0;
}

void WakeOnTimer(void*) {
    run.wakeTimer = 0;
    BrowserPage::Wake();
}

int WakeOnEvent(void*, SDL_Event*) {
    BrowserPage::Wake();
    return 0;
}

// The desktop's rule for when the next frame is wanted (FrameLoop::WaitForNextFrame).
void SleepIfIdle() {
    if (run.frame == 0 || Engine::ScreenAwaitsFirstDraw() || Engine::Busy() ||
        SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return;
    const double wait = std::min(Engine::SecondsUntilDue(), FrameLoop::kMaxIdleWait);
    run.sleeping = true;
    run.sleptSince = Now();
    emscripten_pause_main_loop();
    run.wakeTimer = emscripten_set_timeout(WakeOnTimer, wait * 1000, nullptr);
}

void Stop() {
    emscripten_cancel_main_loop();
    Engine::ApplicationQuit();
    BrowserPage::Leave();
}

void AnimationFrame(void*) {
    if (Platform::QuitRequested() || (run.frames >= 0 && run.frame >= run.frames)) return Stop();
    const double now = Now();
    // Time slept is time the game lived through; a hidden tab's pause is cut short.
    const double measured = run.frame == 0 ? 1.0 / 60 : now - run.lastFrame;
    const double dt = run.fixedDeltaTime > 0
                          ? run.fixedDeltaTime
                          : std::min(measured, FrameLoop::kMaxFrameTime + run.slept);
    run.lastFrame = now;
    run.slept = 0;
    ++run.frame;
    if (!run.loop->Step(static_cast<float>(dt), true)) return Stop();
    BrowserPage::FrameRan((Now() - now) * 1000);
    SleepIfIdle();
}
} // namespace

void BrowserPage::Wake() {
    if (!run.sleeping) return;
    run.sleeping = false;
    run.slept = Now() - run.sleptSince;
    if (run.wakeTimer) emscripten_clear_timeout(run.wakeTimer);
    run.wakeTimer = 0;
    emscripten_resume_main_loop();
}

void FrameLoop::Run(float fixedDeltaTime, long frames) {
    // The browser unwinds main() when the loop starts: the run lives on past it.
    run = BrowserRun{this, fixedDeltaTime, frames};
    // A canvas that keeps its drawing needs no copy of each frame beside it, nor the switch of
    // drawing targets that waits for the GPU.
    if (BrowserPage::CanvasKeepsFrames()) window.GetRenderer().WindowKeepsFrames();
    BrowserPage::Attach();
    SDL_AddEventWatch(WakeOnEvent, nullptr);
    emscripten_set_main_loop_arg(AnimationFrame, nullptr, 0, true);
}

} // namespace engine
