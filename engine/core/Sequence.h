#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Component;

// What a suspended sequence waits for.
enum class WaitKind { None, Seconds, NextFrame, NextFixedStep };

// A timed sequence: a C++20 coroutine started on a component with StartSequence. It runs at once
// up to its first co_await and is then resumed by the frame loop. A sequence may co_await another
// sequence, which then runs in its place until it ends.
class Sequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;  // game time, for Seconds
        long resumeAfter = 0; // frame or fixed-step count, for NextFrame / NextFixedStep
        std::coroutine_handle<promise_type> child; // the sequence this one awaits

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

    // Destroys a suspended sequence together with the sequences it awaits.
    static void DestroyChain(Handle h) {
        if (!h) return;
        DestroyChain(h.promise().child);
        h.destroy();
    }
    static Handle Innermost(Handle h) {
        while (h.promise().child)
            h = h.promise().child;
        return h;
    }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent) noexcept {
            child.resume(); // the awaited sequence starts at once
            if (child.done()) {
                child.destroy();
                child = {};
                return false; // finished without waiting: the parent goes on
            }
            parent.promise().child = child;
            parent.promise().wait = WaitKind::None;
            return true;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    void Reset() {
        DestroyChain(handle);
        handle = {};
    }
    Handle handle;
};

// co_await WaitSeconds(t): resume once t seconds of game time have passed (at the earliest in
// the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the sequence phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFixedStep(): resume right after the next fixed step's FixedUpdate calls.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
