/*
 * Exercises sequences, which are coroutines that a component starts and the runner resumes at
 * fixed points of the frame. StartSequence runs the body up to its first wait; after that only
 * RunFrames moves it on. The coroutines below report through pointers to locals of the test, so
 * those locals must outlive the last resume and the freeing of the frame. The tests check when a
 * sequence resumes, how an awaited one hands back to its caller, and how stopping it or destroying
 * its owner frees it.
 */
#include "engine/core/Sequence.h"

#include "engine/EngineFixture.h"
#include "engine/HookRecorder.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Sets its flag when the sequence frame holding it goes away.
struct FrameGuard {
    // Written from the destructor, which runs when the body ends and also when a waiting sequence
    // is thrown away. The flag must therefore outlive the sequence.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

Sequence WaitThenMark(float seconds, bool* done) {
    co_await WaitSeconds{seconds};
    *done = true;
}

Sequence CountFrames(int* frames) {
    // Has no end of its own, so it runs until it is stopped or its owner goes.
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

Sequence MarkEachFixedStep(HookRecorder* recorder) {
    for (;;) {
        co_await NextFixedStep{};
        recorder->Record("Sequence");
    }
}

Sequence Inner(Calls* calls, float seconds, bool* freed) {
    FrameGuard guard{freed};
    calls->push_back("inner begins");
    // With zero seconds no wait is reached at all, which gives the case of an awaited sequence
    // that finishes without ever suspending.
    if (seconds > 0) co_await WaitSeconds{seconds};
    calls->push_back("inner ends");
}

Sequence Outer(Calls* calls, float innerSeconds, bool* innerFreed, bool* outerFreed) {
    // A guard separate from the inner one, so a test can tell that both frames went and not just
    // one.
    FrameGuard guard{outerFreed};
    calls->push_back("outer begins");
    co_await Inner(calls, innerSeconds, innerFreed);
    calls->push_back("outer ends");
}

Sequence WaitForever(bool* freed) {
    FrameGuard guard{freed};
    for (;;)
        co_await NextFrame{};
}

Sequence StartsAnother(Component* owner, Calls* calls) {
    co_await NextFrame{};
    // The list is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, but captures stay in the lambda object, a temporary that is gone once
    // this statement ends, before the sequence resumes.
    owner->StartSequence([](Calls* log) -> Sequence {
        log->push_back("started 1");
        co_await NextFrame{};
        log->push_back("started 2");
    }(calls));
    // Comes after "started 1", because the new sequence runs to its first wait inside
    // StartSequence.
    calls->push_back("starter goes on");
}

Sequence StopsItself(Component* owner, Calls* calls, bool* freed) {
    FrameGuard guard{freed};
    co_await NextFrame{};
    // The frame being stopped is the one now running, so it can't be freed here. The body goes on
    // to its next co_await, and nothing after that wait is reached.
    owner->StopAllSequences();
    calls->push_back("runs to its next wait");
    co_await NextFrame{};
    calls->push_back("never");
}

class SequenceTest : public EngineFixture {
protected:
    // Runs a frame and clears the list, so the Awake and Start entries don't turn up in the exact
    // comparisons of the tests.
    HookRecorder* AddRecorder() {
        HookRecorder* recorder =
            Root().AddChild("owner")->AddComponent<HookRecorder>(calls, "owner");
        RunFrames(1); // started
        calls.clear();
        return recorder;
    }
    Calls calls;
};

struct WaitCase {
    float deltaTime;
    float seconds;
    // Counts the frame in which the sequence resumes, so it is at least 1, even for a wait of
    // zero.
    int framesUntilDone;
};

class WaitSecondsTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitSecondsTest, ResumesOnceTheGameTimeHasPassedAndNotBefore) {
    const WaitCase c = GetParam();
    HookRecorder* owner = AddRecorder();
    bool done = false;
    owner->StartSequence(WaitThenMark(c.seconds, &done));
    // Stops one frame short. For a wait of 0.3 at 0.125 a frame, two frames make 0.25, which is
    // too little, and the third makes 0.375.
    RunFrames(c.framesUntilDone - 1, c.deltaTime);
    EXPECT_FALSE(done);
    RunFrames(1, c.deltaTime);
    EXPECT_TRUE(done);
    EXPECT_EQ(SequenceRunner::Instance().RunningCount(owner), 0u);
}

// The first case lands exactly on 0.5 and must resume there, not a frame later. A wait of 0 still
// takes one frame. The last case adds up sixty steps that a float can't hold exactly and must
// still end on frame 60.
INSTANTIATE_TEST_SUITE_P(Waits, WaitSecondsTest,
                         ::testing::Values(WaitCase{0.125f, 0.5f, 4}, WaitCase{0.125f, 0.3f, 3},
                                           WaitCase{0.5f, 0.1f, 1}, WaitCase{0.125f, 0, 1},
                                           WaitCase{1.0f / 60, 1.0f, 60}));

TEST_F(SequenceTest, NextFrameResumesOnceEveryFrameAfterTheUpdates) {
    HookRecorder* owner = AddRecorder();
    int frames = 0;
    owner->StartSequence(CountFrames(&frames));
    // The recorder is a parameter and not a capture, since the lambda object is gone before the
    // sequence resumes.
    owner->StartSequence([](HookRecorder* r) -> Sequence {
        co_await NextFrame{};
        r->Record("Sequence");
    }(owner));
    EXPECT_EQ(frames, 0) << "a started sequence runs up to its first wait only";
    RunFrames(1, 0); // no fixed steps
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(calls, (Calls{"owner.Update", "owner.Sequence"}));
    RunFrames(4);
    EXPECT_EQ(frames, 5);
}

TEST_F(SequenceTest, NextFixedStepResumesRightAfterEachFixedUpdate) {
    HookRecorder* owner = AddRecorder();
    owner->StartSequence(MarkEachFixedStep(owner));
    RunFrames(1, 1.0f / 60); // two fixed steps
    // The sequence is already waiting when the frame begins, so the first fixed step resumes it
    // too, and both steps come before the frame's Update.
    EXPECT_EQ(calls, (Calls{"owner.FixedUpdate", "owner.Sequence", "owner.FixedUpdate",
                            "owner.Sequence", "owner.Update"}));
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsInPlaceOfItsCaller) {
    HookRecorder* owner = AddRecorder();
    Calls steps;
    bool innerFreed = false, outerFreed = false;
    owner->StartSequence(Outer(&steps, 0.25f, &innerFreed, &outerFreed));
    EXPECT_EQ(steps, (Calls{"outer begins", "inner begins"}));
    RunFrames(1, 0.125f);
    EXPECT_EQ(steps.size(), 2u);
    // The second 0.125 completes the wait of 0.25. The outer sequence goes on in the same frame,
    // without a frame lost between the two.
    RunFrames(1, 0.125f);
    EXPECT_EQ(steps, (Calls{"outer begins", "inner begins", "inner ends", "outer ends"}));
    EXPECT_TRUE(innerFreed);
    EXPECT_TRUE(outerFreed);
}

TEST_F(SequenceTest, AnAwaitedSequenceThatNeverWaitsLetsItsCallerGoOnAtOnce) {
    HookRecorder* owner = AddRecorder();
    Calls steps;
    bool innerFreed = false, outerFreed = false;
    // The whole chain runs to its end inside this call; no frame is run in this test.
    owner->StartSequence(Outer(&steps, 0, &innerFreed, &outerFreed));
    EXPECT_EQ(steps, (Calls{"outer begins", "inner begins", "inner ends", "outer ends"}));
    EXPECT_TRUE(innerFreed);
    EXPECT_TRUE(outerFreed);
}

TEST_F(SequenceTest, StopAllSequencesEndsThemWithTheSequencesTheyAwait) {
    HookRecorder* owner = AddRecorder();
    Calls steps;
    bool innerFreed = false, outerFreed = false, waiterFreed = false;
    owner->StartSequence(Outer(&steps, 10, &innerFreed, &outerFreed));
    owner->StartSequence(WaitForever(&waiterFreed));
    // Two, although three bodies are under way: an awaited sequence counts as part of the one that
    // awaits it.
    EXPECT_EQ(SequenceRunner::Instance().RunningCount(owner), 2u);
    owner->StopAllSequences();
    EXPECT_TRUE(innerFreed);
    EXPECT_TRUE(outerFreed);
    EXPECT_TRUE(waiterFreed);
    // Twenty seconds of game time, well past the wait of 10, so a sequence that was still alive
    // would have added "inner ends".
    RunFrames(2, 10);
    EXPECT_EQ(steps, (Calls{"outer begins", "inner begins"}));
}

TEST_F(SequenceTest, DestroyingTheOwnerOrItsParentStopsItsSequences) {
    for (const bool destroyParent : {false, true}) {
        // The first round destroys only the child, so its parent stays in the tree beside the
        // second round's parent of the same name. The test goes by pointers for that reason.
        GameObject* parent = Root().AddChild("parent");
        GameObject* child = parent->AddChild("child");
        auto* owner = child->AddComponent<HookRecorder>(calls, "owner");
        RunFrames(1);
        bool freed = false, done = false;
        owner->StartSequence(WaitForever(&freed));
        owner->StartSequence(WaitThenMark(0.05f, &done));
        GameObject::Destroy(destroyParent ? parent : child);
        // Checked before another frame runs: the sequences end within Destroy, not when the
        // objects are freed.
        EXPECT_TRUE(freed) << destroyParent;
        RunFrames(5);
        EXPECT_FALSE(done) << destroyParent;
    }
}

TEST_F(SequenceTest, ASequenceStartedInsideAnotherRunsToItsFirstWaitAndResumesNextFrame) {
    HookRecorder* owner = AddRecorder();
    Calls steps;
    owner->StartSequence(StartsAnother(owner, &steps));
    // The new sequence is not resumed again in the frame that started it, or "started 2" would
    // already be here.
    RunFrames(1);
    EXPECT_EQ(steps, (Calls{"started 1", "starter goes on"}));
    RunFrames(1);
    EXPECT_EQ(steps, (Calls{"started 1", "starter goes on", "started 2"}));
}

TEST_F(SequenceTest, ASequenceThatStopsItselfRunsToItsNextWaitAndEnds) {
    HookRecorder* owner = AddRecorder();
    Calls steps;
    bool freed = false;
    owner->StartSequence(StopsItself(owner, &steps, &freed));
    // The first frame resumes the sequence, which stops itself and reaches its next wait. The
    // other two show that it isn't resumed again.
    RunFrames(3);
    EXPECT_EQ(steps, (Calls{"runs to its next wait"}));
    EXPECT_TRUE(freed);
    EXPECT_EQ(SequenceRunner::Instance().RunningCount(owner), 0u);
}

} // namespace
} // namespace engine
