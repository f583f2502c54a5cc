#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace skerry::engine {

/// What a task is waiting for.
struct Wait {
    enum class Kind { Time, EndOfFrame };
    Kind kind = Kind::Time;
    float seconds = 0;
};

inline Wait nextFrame() {
    return {};
}
inline Wait waitSeconds(float seconds) {
    return {Wait::Kind::Time, seconds};
}
/// After this frame has been drawn.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A procedure spread over frames. It does nothing until `Component::startTask` takes it or another task awaits it.
/// Take its parameters by value: references do not outlive the first wait.
///
///     Task Door::closeLater() {
///         co_await waitSeconds(2);
///         while (swing()) co_await nextFrame();
///     }
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Handle awaited;  ///< The inner task that this one is waiting for; a temporary in this one's frame owns it.
        std::exception_ptr failure;

        struct InnerAwaiter {
            promise_type& outer;
            Handle inner;

            bool await_ready() const { return resume(inner); }
            void await_suspend(Handle) const { outer.awaited = inner; }
            void await_resume() const {
                if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
            }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        InnerAwaiter await_transform(const Task& inner) { return {*this, inner.handle}; }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    /// Runs to the next wait, and answers whether the task has ended. Throws what the task threw.
    bool step();
    Wait waitingFor() const;

private:
    explicit Task(Handle handle) : handle(handle) {}
    static bool resume(Handle task);

    Handle handle;
};

/// Names a started task, to stop it.
enum class TaskId : unsigned { None };

}  // namespace skerry::engine
