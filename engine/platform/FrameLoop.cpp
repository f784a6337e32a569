#include "engine/platform/FrameLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

FrameLoop::FrameLoop(Window& w) : window(w) {}

bool FrameLoop::Step(float deltaTime, bool draw) {
    bool pausedChanged = false, paused = false;
    if (!window.PumpEvents(pausedChanged, paused)) return false;
    if (pausedChanged) Engine::ApplicationPause(paused);
    Engine::RunFrame(deltaTime, &window.GetRenderer(), draw);
    // Opening the sound device can take longer than a frame: it waits until the first picture
    // is on screen (in a run that draws nothing, the first frame). Music asked for before then
    // starts now; effects before then are not heard.
    if (!soundOpened && (!draw || window.GetRenderer().FramesDrawn() > 0)) {
        soundOpened = true;
        AudioSystem::Open();
        AudioSource::RetryMusic();
    }
    return true;
}

// A browser runs frames from its own animation callback (web/BrowserLoop.cpp).
#ifndef __EMSCRIPTEN__
namespace {
double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

void FrameLoop::Run(float fixedDeltaTime, long frames) {
    Uint64 last = SDL_GetPerformanceCounter();
    double slept = 0;
    for (long frame = 0; !Platform::QuitRequested() && (frames < 0 || frame < frames); ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double measured =
            static_cast<double>(start - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = start;
        // Time slept while idle is time the game lived through; only a stall is cut short.
        const double dt =
            fixedDeltaTime > 0 ? fixedDeltaTime : std::min(measured, kMaxFrameTime + slept);
        const long drawn = window.GetRenderer().FramesDrawn();
        const auto began = std::chrono::steady_clock::now().time_since_epoch();
        if (!Step(static_cast<float>(dt), true)) break;
        if (keepFrameTimes && window.GetRenderer().FramesDrawn() != drawn)
            drawnFrameTimes.push_back(
                {std::chrono::duration<double>(began).count(), SecondsSince(start)});
        slept = WaitForNextFrame(start);
    }
}

double FrameLoop::WaitForNextFrame(uint64_t frameStart) const {
    const double spent = SecondsSince(frameStart);
    if (Engine::ScreenAwaitsFirstDraw()) return 0;
    if (Engine::Busy()) {
        // Keep to the target frame rate when the display does not pace us.
        const double budget = 1.0 / std::max(1, Platform::TargetFrameRate());
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        return 0;
    }
    const double wait = std::min(Engine::SecondsUntilDue(), kMaxIdleWait);
    if (wait <= spent) return 0;
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil((wait - spent) * 1000)));
    return SecondsSince(before);
}
#endif

} // namespace engine
