#pragma once

#include "engine/core/Sequence.h"

#include <vector>

namespace engine {

// Keeps the running sequences of every component and resumes them at their points of the frame.
class SequenceRunner {
public:
    static SequenceRunner& Instance();

    void Start(Component* owner, Sequence sequence);
    void StopAllOf(const Component* owner);
    void StopAll();

    void ResumeFixedStepWaiters();
    void ResumeFrameWaiters(); // seconds and next frame
    long FixedStepCount() const { return fixedSteps; }
    void CountFixedStep() { ++fixedSteps; }
    size_t RunningCount(const Component* owner) const;
    // A running sequence waits for the next frame or fixed step.
    bool WaitsForFrames() const;
    // The game time at which the first sequence waiting for seconds resumes (infinity: none).
    double NextResumeTime() const;

private:
    struct Entry {
        Component* owner;
        Sequence::Handle handle;
        bool stopped = false;
    };
    void Resume(bool fixedPhase);
    void Sweep();
    bool Due(const Sequence::promise_type& p, bool fixedPhase) const;

    std::vector<Entry> entries;
    int resuming = 0;
    long fixedSteps = 0;
};

} // namespace engine
