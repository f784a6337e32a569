#include "engine/core/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroyer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PointerCursor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {
constexpr Color kBackground{0.93f, 0.94f, 0.96f, 1};
float fixedAccumulator = 0;
bool lastFrameChanged = true;
bool screenAwaitsFirstDraw = false;
double requestedFrameTime = std::numeric_limits<double>::infinity();
bool stepRequested = false; // this frame, by a picture turned in steps

void Collect(GameObject& object, std::vector<Component*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (auto& c : object.Components())
        out.push_back(c.get());
    for (auto& child : object.Children())
        Collect(*child, out);
}

// Active, enabled components of the screen and of the kept-alive objects, in tree order. The
// walk is asked for several times a frame (and at each fixed step) and kept while the tree
// stays as it was.
std::vector<Component*> ActiveComponents() {
    static std::vector<Component*> walked;
    static uint64_t walkedAt = 0;
    static bool everWalked = false;
    if (!everWalked || walkedAt != GameObject::TreeVersion()) {
        walked.clear();
        Collect(Scene::Root(), walked);
        Collect(Scene::PersistentRoot(), walked);
        walkedAt = GameObject::TreeVersion();
        everWalked = true;
    }
    std::vector<Component*> out;
    out.reserve(walked.size());
    for (Component* c : walked)
        if (c->enabled) out.push_back(c);
    return out;
}
} // namespace

void Engine::ResetClocks() {
    Time::Reset();
    fixedAccumulator = 0;
    lastFrameChanged = true;
    screenAwaitsFirstDraw = false;
    requestedFrameTime = std::numeric_limits<double>::infinity();
    stepRequested = false;
}

void Engine::Reset() {
    Scene::Clear();
    SequenceRunner::Instance().StopAll();
    ResetClocks();
    Input::Reset();
    EventSystem::Reset();
    AudioSystem::ClearRecord();
    Platform::ClearQuit();
    PointerCursor::Restore();
    Assets::ForgetPictures();
}

void Engine::RunFixedSteps(float deltaTime) {
    fixedAccumulator += deltaTime;
    int steps = 0;
    // The margin lets a sum that rounding left just short still count. With a step of 0.02, a
    // frame of 0.05 would run two steps and carry 0.01 over.
    while (fixedAccumulator + 1e-6f >= Time::fixedDeltaTime) {
        fixedAccumulator -= Time::fixedDeltaTime;
        if (++steps > Time::kMaxFixedStepsPerFrame) {
            // Past the limit the backlog is dropped, or slow frames would pile up ever more steps.
            fixedAccumulator = 0;
            break;
        }
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedStep = true;
        for (Component* c : ActiveComponents())
            if (c->started && c->ActiveAndEnabled()) c->FixedUpdate();
        SequenceRunner::Instance().CountFixedStep();
        SequenceRunner::Instance().ResumeFixedStepWaiters();
        Time::inFixedStep = false;
    }
}

void Engine::DeliverInput(Renderer* renderer) {
    Input::BeginFrame();
    for (const Input::Raw& raw : Input::TakeQueued()) {
        const Vector2 units = renderer ? renderer->PixelsToUnits(raw.pixels) : raw.pixels;
        // A pan is a distance, so it is the difference of two converted points; an offset in the
        // conversion cancels out.
        const Vector2 panUnits =
            renderer ? renderer->PixelsToUnits(raw.pixels + raw.pan) - units : raw.pan;
        Input::Apply(raw, units);
        EventSystem::Route(raw, units, &Scene::Root(), &Scene::PersistentRoot(), panUnits);
    }
}

void Engine::StartPending() {
    // This pass comes before UpdateAll, so a component can get Start and Update in the same frame;
    // one created by a Start waits for the next frame.
    for (Component* c : ActiveComponents())
        if (!c->started && c->awoken && c->ActiveAndEnabled()) {
            c->started = true;
            c->Start();
        }
}

void Engine::UpdateAll() {
    for (Component* c : ActiveComponents())
        if (c->started && c->ActiveAndEnabled()) c->Update();
}

void Engine::LateUpdateAll() {
    for (Component* c : ActiveComponents())
        if (c->started && c->ActiveAndEnabled()) c->LateUpdate();
}

bool Engine::DrawFrame(Renderer& renderer, bool force) {
    renderer.BeginFrame(kBackground);
    Canvas::Draw(Scene::Root(), renderer);
    Canvas::Draw(Scene::PersistentRoot(), renderer);
    return renderer.EndFrame(force);
}

void Engine::Draw(Renderer& renderer) {
    DrawFrame(renderer, true);
}

bool Engine::ScreenAwaitsFirstDraw() {
    return screenAwaitsFirstDraw;
}

bool Engine::Busy() {
    return lastFrameChanged || SequenceRunner::Instance().WaitsForFrames();
}

double Engine::SecondsUntilDue() {
    const double due = std::min(requestedFrameTime, SequenceRunner::Instance().NextResumeTime());
    return std::max(0.0, due - static_cast<double>(Time::time));
}

void Engine::RequestFrameIn(float seconds) {
    // The earliest request wins: at time 10, asking for 2 and then 5 seconds leaves 12.
    requestedFrameTime =
        std::min(requestedFrameTime, static_cast<double>(Time::time) + std::max(0.0f, seconds));
}

void Engine::RequestStepIn(float seconds) {
    RequestFrameIn(seconds);
    stepRequested = true;
}

void Engine::RunFrame(float deltaTime, Renderer* renderer, bool draw) {
    stepRequested = false;
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    ++Time::frameCount;
    if (static_cast<double>(Time::time) >= requestedFrameTime - 1e-6)
        requestedFrameTime = std::numeric_limits<double>::infinity();
    Scene::ApplyPendingRelayout();

    RunFixedSteps(deltaTime);
    DeliverInput(renderer);
    StartPending();
    UpdateAll();
    SequenceRunner::Instance().ResumeFrameWaiters();
    LateUpdateAll();

    if (GameObject* pressed = EventSystem::Pressed(); pressed && pressed->IsDestroyed())
        EventSystem::Forget(pressed);
    if (auto* focus = EventSystem::Focus(); focus && focus->gameObject->IsDestroyed())
        EventSystem::Forget(focus->gameObject);
    Destroyer::Instance().FreeQueued();
    screenAwaitsFirstDraw = Scene::ApplyPendingLoad();
    if (screenAwaitsFirstDraw) EventSystem::Reset();

    // A frame that is not drawn says nothing about what moves: it counts as a change.
    lastFrameChanged =
        screenAwaitsFirstDraw || !(renderer && draw) ||
        (DrawFrame(*renderer, false) && !(stepRequested && renderer->LastFrameTurnedOnePicture()));
}

void Engine::ApplicationPause(bool paused) {
    for (Component* c : ActiveComponents())
        c->OnApplicationPause(paused);
}

void Engine::ApplicationQuit() {
    for (Component* c : ActiveComponents())
        c->OnApplicationQuit();
}

} // namespace engine
