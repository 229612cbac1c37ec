#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A routine that runs over several frames. A component starts one with `StartCoroutine`:
///
///     engine::Coroutine Door::Creak() {
///         co_await engine::Seconds(0.5f);
///         co_await Swing();  // another Coroutine, to its end
///     }
///
/// Write it as a method that takes its parameters by value: references and a lambda's captures don't survive a wait.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> mayResume;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Coroutine() {
        if (handle) handle.destroy();
    }

    /// Runs it to its next wait, if the last one is over. True once it has ended; throws what it threw.
    bool Advance();

    /// What an awaited coroutine throws comes out of the `co_await`.
    bool await_ready() { return Run(); }
    void await_suspend(Handle outer) {
        outer.promise().mayResume = [this] { return Run(); };
    }
    void await_resume() const;

private:
    explicit Coroutine(Handle handle) : handle(handle) {}

    /// Like `Advance`, but keeps what it threw.
    bool Run();

    Handle handle;
};

/// `co_await Until(condition)` asks once a frame, and goes straight on when it holds already.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Coroutine::Handle routine) { routine.promise().mayResume = std::move(condition); }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// Waits for that much game time, and at least until the next frame.
Until Seconds(float seconds);
Until NextFrame();

}  // namespace engine
