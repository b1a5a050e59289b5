#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// Names a started routine. Awaiting one waits until that routine has ended.
enum class RoutineId : std::uint64_t { None = 0 };

/// What a routine waits for. It owns no memory, because g++ 12 miscompiles temporaries that do
/// inside a `co_await`. For the same reason, keep a `RoutineId` in a variable before awaiting it,
/// and write no capturing coroutine lambdas.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Condition, OtherRoutine };

    Kind kind = Kind::Frame;
    float duration = 0;
    RoutineId other = RoutineId::None;
    const void* condition = nullptr;
    bool (*holds)(const void*) = nullptr;
};

inline Wait next_frame() {
    return {};
}
inline Wait end_of_frame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
inline Wait seconds(float duration) {
    return {.kind = Wait::Kind::GameSeconds, .duration = duration};
}
inline Wait real_seconds(float duration) {
    return {.kind = Wait::Kind::RealSeconds, .duration = duration};
}

/// Asks `condition`, a named callable in the routine, once a frame.
template <class Condition>
Wait until(Condition& condition) {
    return {.kind = Wait::Kind::Condition, .condition = &condition, .holds = [](const void* asked) -> bool {
                return (*static_cast<const Condition*>(asked))();
            }};
}

/// The return type of a coroutine that a behaviour runs with `start`. Take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(RoutineId other) {
            return await_transform({.kind = Wait::Kind::OtherRoutine, .other = other});
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait or to the end, and passes on what the routine throws.
    void resume() {
        frame_.resume();
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }
    bool is_done() const { return frame_.done(); }
    const Wait& wait() const { return frame_.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
