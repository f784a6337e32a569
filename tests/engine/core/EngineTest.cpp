#include "engine/core/Engine.h"

#include "engine/EngineFixture.h"
#include "engine/HookRecorder.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Destroys its own object from Update, once.
class SelfDestroyer : public Cloneable<SelfDestroyer> {
public:
    void Update() override { GameObject::Destroy(gameObject); }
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
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.Start", "a.Update"}));
    RunFrames(1, 1.0f / 120);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.Start", "a.Update", "a.FixedUpdate", "a.Update"}));
}

TEST_F(EngineTest, InactiveObjectsStartWhenTheyBecomeActive) {
    GameObject* object = Root().AddChild("a");
    object->SetActive(false);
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

    doomed->AddComponent<SelfDestroyer>();

    Root().AddChild("b")->AddComponent<HookRecorder>(calls, "b");
    recorder->StartSequence([](HookRecorder* r) -> Sequence {
        co_await NextFrame{};
        r->Record("FrameSequence");
    }(recorder));
    recorder->StartSequence([](HookRecorder* r) -> Sequence {
        co_await NextFixedStep{};
        r->Record("FixedSequence");
    }(recorder));
    Input::QueuePointer(Input::RawKind::Down, {0, 0});
    RunFrames(1, 1.0f / 120);

    EXPECT_EQ(calls, (Calls{"b.Awake", "a.FixedUpdate", "doomed.FixedUpdate", "a.FixedSequence",
                            "a.PointerDown", "b.Start", "a.Update", "doomed.Update",
                            "doomed.OnDestroy", "b.Update", "a.FrameSequence", "doomed.Freed"}));
}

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
    EXPECT_EQ(Count("a.Update"), c.frames + 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedStepTest,
                         ::testing::Values(StepCase{1.0f / 120, 1, 1}, StepCase{1.0f / 60, 1, 2},
                                           StepCase{1.0f / 60, 60, 120}, StepCase{1.0f / 240, 1, 0},
                                           StepCase{1.0f / 240, 2, 1}, StepCase{1.0f / 30, 3, 12},
                                           StepCase{0.5f, 1, Time::kMaxFixedStepsPerFrame},
                                           StepCase{0.5f, 3, 3 * Time::kMaxFixedStepsPerFrame}));

TEST_F(EngineTest, AStalledFrameDoesNotLeaveABacklogOfFixedSteps) {
    Root().AddChild("a")->AddComponent<HookRecorder>(calls, "a");
    RunFrames(1, 0);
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
    RunFrames(2, 1.0f / 60);
    EXPECT_FLOAT_EQ(reader->fixed, Time::kFixedDeltaTime);
    EXPECT_FLOAT_EQ(reader->frame, 1.0f / 60);
}

} // namespace
} // namespace engine
