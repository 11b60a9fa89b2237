#pragma once
// Timed sequences as C++20 coroutines. A sequence is started on a component (StartCoroutine),
// runs at once up to its first wait, and is resumed by its scene after the frame step:
//   co_await WaitForSeconds{0.5f};  // game time; frozen at time scale 0
//   co_await NextFrame{};           // the next rendered frame
// It dies with its component, and when the component's object is deactivated.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct WaitRequest {
    enum class Kind { None, Seconds, NextFrame } kind = Kind::None;
    float seconds = 0.0f;
};

class Coroutine {
public:
    struct promise_type {
        WaitRequest wait;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next wait or the end; returns what it now waits for.
    WaitRequest Resume() {
        handle_.promise().wait = {};
        handle_.resume();
        return handle_.done() ? WaitRequest{} : handle_.promise().wait;
    }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const noexcept {
        handle.promise().wait = {WaitRequest::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const noexcept {
        handle.promise().wait = {WaitRequest::Kind::NextFrame, 0.0f};
    }
    void await_resume() const noexcept {}
};

// The next frame or some seconds, chosen while running. A coroutine that awaits one of two
// awaiter types on two branches crashes the browser build's compiler (clang 14 with WebAssembly
// exceptions); one awaiter on one line does not.
struct NextFrameOrSeconds {
    bool nextFrame;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const noexcept {
        handle.promise().wait = nextFrame ? WaitRequest{WaitRequest::Kind::NextFrame, 0.0f}
                                          : WaitRequest{WaitRequest::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
