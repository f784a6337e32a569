/*
 * Runs coroutines piece by piece. A wait object writes into the promise what it waits for, and a
 * fixed-step pass and a frame pass later resume the entries whose innermost coroutine is due.
 * Running code may call back into the runner to start or stop sequences, so a stop only marks the
 * entry. Sweep destroys marked entries once the resuming count is back at zero.
 */
#include "engine/core/SequenceRunner.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine {

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    // At game time 2.0 a wait of 0.5 gives resumeAt 2.5.
    h.promise().resumeAt = static_cast<double>(Time::time) + seconds;
    // Keeps even a wait of zero seconds from ending in the frame that began it.
    h.promise().resumeAfter = Time::frameCount;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().resumeAfter = Time::frameCount;
}

void NextFixedStep::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::NextFixedStep;
    // Counted in fixed steps, not frames, because one frame can run several steps.
    h.promise().resumeAfter = SequenceRunner::Instance().FixedStepCount();
}

SequenceRunner& SequenceRunner::Instance() {
    static SequenceRunner runner;
    return runner;
}

void SequenceRunner::Start(Component* owner, Sequence sequence) {
    // From here the runner owns the coroutine, and Sweep destroys it.
    Sequence::Handle handle = sequence.Release();
    if (!handle) return;
    // An index and not a reference: the sequence may start others while it runs, and push_back may
    // then move the entries.
    const size_t index = entries.size();
    entries.push_back({owner, handle});
    ++resuming;
    handle.resume(); // runs up to its first wait, as a started sequence should
    if (handle.done()) entries[index].stopped = true;
    --resuming;
    if (resuming == 0) Sweep();
}

void SequenceRunner::StopAllOf(const Component* owner) {
    for (auto& e : entries)
        if (e.owner == owner) e.stopped = true;
    // A sequence may stop its own owner. Its coroutine is then still executing and must not be
    // destroyed, so the sweep is left to the outermost resume.
    if (resuming == 0) Sweep();
}

void SequenceRunner::StopAll() {
    for (auto& e : entries)
        e.stopped = true;
    if (resuming == 0) Sweep();
}

size_t SequenceRunner::RunningCount(const Component* owner) const {
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [owner](const Entry& e) { return e.owner == owner && !e.stopped; }));
}

bool SequenceRunner::WaitsForFrames() const {
    return std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
        // The innermost coroutine holds the wait that counts, as those above it are waiting for it
        // to end. WaitKind::None passes here too, in line with Due, which lets it go on in the
        // frame pass.
        return !e.stopped && Sequence::Innermost(e.handle).promise().wait != WaitKind::Seconds;
    });
}

double SequenceRunner::NextResumeTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries) {
        const Sequence::promise_type& p = Sequence::Innermost(e.handle).promise();
        if (!e.stopped && p.wait == WaitKind::Seconds) next = std::min(next, p.resumeAt);
    }
    return next;
}

bool SequenceRunner::Due(const Sequence::promise_type& p, bool fixedPhase) const {
    switch (p.wait) {
    case WaitKind::NextFixedStep:
        // A wait begun at count 5 is due from count 6, never within the same step.
        return fixedPhase && fixedSteps > p.resumeAfter;
    case WaitKind::NextFrame:
        return !fixedPhase && Time::frameCount > p.resumeAfter;
    case WaitKind::Seconds:
        // The small tolerance absorbs float rounding: for resumeAt 2.5, a clock at 2.4999995
        // already counts as there.
        return !fixedPhase && Time::frameCount > p.resumeAfter &&
               static_cast<double>(Time::time) >= p.resumeAt - 1e-6;
    case WaitKind::None:
        return !fixedPhase;
    }
    return false;
}

// Resumes the innermost awaited sequence; each one that ends hands over to the sequence that
// awaited it, until one waits again or the outermost ends. True when the outermost ended.
static bool ResumeChain(Sequence::Handle top) {
    Sequence::Handle h = Sequence::Innermost(top);
    // Cleared first, so that the wait just served is not taken for a new one when the coroutine
    // suspends again.
    h.promise().wait = WaitKind::None;
    h.resume();
    // The outermost coroutine is not destroyed here: its entry still holds the handle, and Sweep
    // frees it.
    while (h.done() && h != top) {
        // The links run from parent to child, so the parent is found by walking down from the top.
        Sequence::Handle parent = top;
        while (parent.promise().child != h)
            parent = parent.promise().child;
        // Unlinked before it is destroyed, so that Innermost cannot reach a dead coroutine.
        parent.promise().child = {};
        h.destroy();
        h = parent;
        h.resume();
    }
    return top.done();
}

void SequenceRunner::Resume(bool fixedPhase) {
    ++resuming;
    // Sequences started while resuming have already run to their first wait: only the ones
    // present now are due in this phase.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // A sequence resumed earlier in this pass may have stopped this one.
        if (entries[i].stopped) continue;
        Sequence::Handle h = entries[i].handle;
        if (!Due(Sequence::Innermost(h).promise(), fixedPhase)) continue;
        // The index still fits after the resume: new entries go to the end, and nothing is removed
        // while resuming is above zero.
        if (ResumeChain(h)) entries[i].stopped = true;
    }
    --resuming;
    if (resuming == 0) Sweep();
}

void SequenceRunner::Sweep() {
    // Stable, so the remaining sequences keep resuming in the order they were started.
    auto firstStopped = std::stable_partition(entries.begin(), entries.end(),
                                              [](const Entry& e) { return !e.stopped; });
    // Taken out of the list before destruction, because destroying a coroutine runs the
    // destructors of its locals, and those may call the runner again.
    std::vector<Entry> finished(firstStopped, entries.end());
    entries.erase(firstStopped, entries.end());
    for (auto& e : finished)
        Sequence::DestroyChain(e.handle);
}

void SequenceRunner::ResumeFixedStepWaiters() {
    Resume(true);
}
void SequenceRunner::ResumeFrameWaiters() {
    Resume(false);
}

} // namespace engine
