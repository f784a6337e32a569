#include "engine/core/Engine.h"

#include "engine/EngineFixture.h"
#include "engine/HookRecorder.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/SteppedTurn.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Destroys its own object from Update, once.
class SelfDestroyer : public Cloneable<SelfDestroyer> {
public:
    void Update() override { GameObject::Destroy(gameObject); }
};

// Hides its object when it starts, as a window laid out shown does.
class HiddenAtStart : public Cloneable<HiddenAtStart> {
public:
    void Start() override { gameObject->SetActive(false); }
};

class EngineTest : public EngineFixture {
protected:
    long Count(const std::string& call) const {
        return std::count(calls.begin(), calls.end(), call);
    }
    Calls calls;
};

TEST_F(EngineTest, AwakeRunsAtCreationAndStartBeforeTheFirstUpdate) {
    Root().AddChild("a")->AddComponent<HookRecorder>(calls, "a");
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    // No FixedUpdate is recorded here: fixed steps come before the Starts within a frame, so a new
    // component gets its first one in the next frame.
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.Start", "a.Update"}));
    RunFrames(1, 1.0f / 120);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.Start", "a.Update", "a.FixedUpdate", "a.Update"}));
}

TEST_F(EngineTest, InactiveObjectsStartWhenTheyBecomeActive) {
    GameObject* object = Root().AddChild("a");
    object->SetActive(false);
    // Awake runs even though the object is inactive; only Start and the updates wait.
    object->AddComponent<HookRecorder>(calls, "a");
    RunFrames(2);
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    object->SetActive(true);
    RunFrames(1, 0);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.Start", "a.Update"}));
}

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
    GameObject* a = AddBox(Root(), "a", {0, 0}, {100, 100});
    auto* recorder = a->AddComponent<HookRecorder>(calls, "a");
    recorder->wantsPointer = true;
    GameObject* doomed = Root().AddChild("doomed");
    doomed->AddComponent<HookRecorder>(calls, "doomed");
    RunFrames(1, 0);
    calls.clear();

    // Added after the recorder, so the recorder's Update is on record before the object is
    // destroyed.
    doomed->AddComponent<SelfDestroyer>();

    Root().AddChild("b")->AddComponent<HookRecorder>(calls, "b");
    // The recorder is passed as a parameter and not captured: a coroutine keeps its parameters,
    // while the captures would be gone with the temporary lambda.
    recorder->StartSequence([](HookRecorder* r) -> Sequence {
        co_await NextFrame{};
        r->Record("FrameSequence");
    }(recorder));
    recorder->StartSequence([](HookRecorder* r) -> Sequence {
        co_await NextFixedStep{};
        r->Record("FixedSequence");
    }(recorder));
    Input::QueuePointer(Input::RawKind::Down, {0, 0});
    // Exactly one fixed step long, so each phase shows up once.
    RunFrames(1, 1.0f / 120);

    // The object "b" gets no FixedUpdate, as it has not started when the fixed step runs.
    // OnDestroy follows at once on the Update that destroys "doomed", yet "b" is still updated and
    // the memory is freed only at the end of the frame, after the sequences.
    EXPECT_EQ(calls, (Calls{"b.Awake", "a.FixedUpdate", "doomed.FixedUpdate", "a.FixedSequence",
                            "a.PointerDown", "b.Start", "a.Update", "doomed.Update",
                            "doomed.OnDestroy", "b.Update", "a.FrameSequence", "doomed.Freed"}));
}

// A screen built at the end of a frame is first drawn in the next frame, after its Starts:
// what a Start hides is never on screen, and the frame that builds the screen draws nothing.
TEST_F(EngineTest, ANewScreenIsFirstDrawnOnceItsComponentsHaveStarted) {
    Renderer renderer(nullptr, 64, 64);
    ASSERT_TRUE(renderer.Ok());
    Scene::RegisterScreen("covered while built", [](GameObject& root) {
        // Far larger than the 64 x 64 target, so the cover would hide the whole background if it
        // were drawn.
        GameObject* cover = AddBox(root, "cover", {0, 0}, {4000, 4000});
        cover->GetComponent<Image>()->color = {1, 0, 0, 1};
        cover->AddComponent<HiddenAtStart>();
    });
    Root();
    // The screen is built at the end of the next frame, which is why that frame must draw nothing.
    Scene::LoadScreen("covered while built");
    Engine::RunFrame(1.0f / 60, &renderer);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    EXPECT_TRUE(Engine::ScreenAwaitsFirstDraw());

    Engine::RunFrame(1.0f / 60, &renderer);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_FALSE(Engine::ScreenAwaitsFirstDraw());
    uint8_t rgba[4] = {};
    const SDL_Rect centre{32, 32, 1, 1};
    SDL_RenderReadPixels(renderer.Handle(), &centre, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    // The cover is pure red with no green in it, so a high green value can only come from the
    // background.
    EXPECT_GT(rgba[1], 200) << "the background, not the cover its Start hid";
}

// What a frame changes, seen by the next frame's Update: the walk of the tree each frame is kept
// only while nothing of it changed.
TEST_F(EngineTest, EveryChangeToTheTreeIsSeenByTheNextFrame) {
    GameObject* a = Root().AddChild("a");
    auto* recorder = a->AddComponent<HookRecorder>(calls, "a");
    GameObject* shelf = Root().AddChild("shelf");
    shelf->SetActive(false);
    RunFrames(1);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool updates;
    };
    const Case cases[] = {
        {"switched off", [&] { a->SetActive(false); }, false},
        {"switched on", [&] { a->SetActive(true); }, true},
        {"disabled", [&] { recorder->enabled = false; }, false},
        {"enabled", [&] { recorder->enabled = true; }, true},
        {"moved under an inactive parent", [&] { a->SetParent(shelf); }, false},
        {"the parent switched on", [&] { shelf->SetActive(true); }, true},
        {"a component added", [&] { a->AddComponent<HookRecorder>(calls, "b"); }, true},
        {"destroyed", [&] { GameObject::Destroy(shelf); }, false},
    };
    for (const Case& c : cases) {
        c.change();
        calls.clear();
        RunFrames(1, 0);
        EXPECT_EQ(Count("a.Update"), c.updates ? 1 : 0) << c.what;
    }
    EXPECT_EQ(Count("b.Update"), 0) << "destroyed with its object";
}

// A picture turned in steps asks for the frame of its next step; a frame that only turned it
// shows nothing new before then, so the loop need not run the next frame at the frame rate.
TEST_F(EngineTest, AFrameThatOnlyTurnedAPictureAStepLeavesTheLoopIdle) {
    class SteppedLight : public Cloneable<SteppedLight> {
    public:
        void Update() override {
            gameObject->localRotation = SteppedTurn(Time::time, 30, 45, stepsPerSecond);
            if (alsoMoves) gameObject->Parent()->localPosition.x += 1;
        }
        float stepsPerSecond = 15;
        bool alsoMoves = false;
    };
    Renderer renderer(nullptr, 64, 64);
    ASSERT_TRUE(renderer.Ok());
    GameObject* holder = Root().AddChild("holder");
    GameObject* light = AddBox(*holder, "light", {0, 0}, {40, 40});
    light->GetComponent<Image>()->sprite =
        std::make_shared<Picture>(2, 2, std::vector<uint8_t>(16, 200));
    auto* turn = light->AddComponent<SteppedLight>();
    struct Case {
        const char* what;
        float stepsPerSecond;
        bool alsoMoves;
        bool busy;
    };
    const Case cases[] = {
        {"a step alone", 15, false, false},
        {"a step while something else moves", 15, true, true},
        {"a turn that is not stepped", 0, false, true},
    };
    for (const Case& c : cases) {
        turn->stepsPerSecond = c.stepsPerSecond;
        turn->alsoMoves = c.alsoMoves;
        Engine::RunFrame(0.2f, &renderer, true); // at least a step on
        ASSERT_GT(renderer.FramesDrawn(), 0) << c.what;
        const long drawn = renderer.FramesDrawn();
        Engine::RunFrame(0.2f, &renderer, true);
        EXPECT_GT(renderer.FramesDrawn(), drawn) << c.what << ": the turn went on";
        EXPECT_EQ(Engine::Busy(), c.busy) << c.what;
    }
}

// The number of fixed steps is the total over all the frames of the case.
struct StepCase {
    float deltaTime;
    int frames;
    int fixedSteps;
};

class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, RunsTheFixedStepsDueForTheFrameTime) {
    const StepCase c = GetParam();
    Root().AddChild("a")->AddComponent<HookRecorder>(calls, "a");
    RunFrames(1, 0); // started
    RunFrames(c.frames, c.deltaTime);
    EXPECT_EQ(Count("a.FixedUpdate"), c.fixedSteps);
    // The extra Update is that of the starting frame, whose length of 0 adds no fixed step.
    EXPECT_EQ(Count("a.Update"), c.frames + 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedStepTest,
                         ::testing::Values(StepCase{1.0f / 120, 1, 1}, StepCase{1.0f / 60, 1, 2},
                                           StepCase{1.0f / 60, 60, 120}, StepCase{1.0f / 240, 1, 0},
                                           StepCase{1.0f / 240, 2, 1}, StepCase{1.0f / 30, 3, 12},
                                           // the longest frame the loop passes on loses none
                                           StepCase{0.1f, 1, 12},
                                           StepCase{0.5f, 1, Time::kMaxFixedStepsPerFrame},
                                           StepCase{0.5f, 3, 3 * Time::kMaxFixedStepsPerFrame}));

TEST_F(EngineTest, AStalledFrameDoesNotLeaveABacklogOfFixedSteps) {
    Root().AddChild("a")->AddComponent<HookRecorder>(calls, "a");
    RunFrames(1, 0);
    // Two seconds would be 240 steps. What goes over the limit is dropped, so the short frame
    // after this runs just its own one.
    RunFrames(1, 2.0f);
    calls.clear();
    RunFrames(1, 1.0f / 120);
    EXPECT_EQ(Count("a.FixedUpdate"), 1);
}

TEST_F(EngineTest, DeltaTimeReadsAsTheStepLengthInsideAFixedStep) {
    class Reader : public Cloneable<Reader> {
    public:
        void FixedUpdate() override { fixed = Time::DeltaTime(); }
        void Update() override { frame = Time::DeltaTime(); }
        float fixed = 0, frame = 0;
    };
    auto* reader = Root().AddChild("a")->AddComponent<Reader>();
    // Two frames are needed, as the reader only starts in the first and gets its fixed steps in
    // the second.
    RunFrames(2, 1.0f / 60);
    EXPECT_FLOAT_EQ(reader->fixed, Time::kFixedDeltaTime);
    EXPECT_FLOAT_EQ(reader->frame, 1.0f / 60);
}

} // namespace
} // namespace engine
