/*
 * Drives the engine from tests without a renderer. The pointer helpers queue one raw event and
 * then run one frame, so its effects can be checked as soon as the helper returns. Engine state is
 * static, which is why it is reset both before and after each test.
 */
#include "engine/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
void ResetEngine() {
    Engine::Reset();
    Scene::SetScreenSize({Scene::kReferenceWidth, 768});
}
} // namespace

void EngineFixture::SetUp() {
    ResetEngine();
}
void EngineFixture::TearDown() {
    ResetEngine();
}

GameObject& EngineFixture::Root() {
    return Scene::Root();
}

void EngineFixture::RunFrames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(deltaTime, nullptr);
}

void EngineFixture::Press(Vector2 at, int button) {
    Input::QueuePointer(Input::RawKind::Down, at, button);
    RunFrames(1);
}

void EngineFixture::MoveTo(Vector2 at) {
    Input::QueuePointer(Input::RawKind::Move, at);
    RunFrames(1);
}

void EngineFixture::Release(Vector2 at, int button) {
    Input::QueuePointer(Input::RawKind::Up, at, button);
    RunFrames(1);
}

void EngineFixture::Drag(Vector2 from, Vector2 to) {
    Press(from);
    const Vector2 way = to - from;
    // The count is rounded up, so 25 units take 3 moves. A drag of no length still makes one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / 10.0f)));
    // The cast keeps the division from being done in integers, which would hold the pointer at the
    // start until the last step.
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + way * (static_cast<float>(i) / steps));
    Release(to);
}

GameObject* EngineFixture::AddBox(GameObject& parent, const std::string& name, Vector2 position,
                                  Vector2 size) {
    GameObject* box = parent.AddChild(name);
    box->Rect().sizeDelta = size;
    box->localPosition = position;
    box->AddComponent<Image>();
    return box;
}

} // namespace engine
