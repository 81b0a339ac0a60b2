#pragma once

#include "host/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace grellan {

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

struct RunningRoutine;

} // namespace detail

// A coroutine on the main thread. It does nothing until it is awaited, or started with StartRoutine.
// Its parameters outlive the caller's frame, so take them by value.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) const noexcept
            {
                return task.promise().caller;
            }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume()
    {
        if (_handle.promise().exception)
            std::rethrow_exception(_handle.promise().exception);
        return _handle.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<>;

// Something a routine can `co_await`. The host asks once a frame, from the next frame on, whether it is over.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

// Seconds of frame time.
class WaitSeconds final : public Wait {
public:
    explicit WaitSeconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return _condition(); }

private:
    Condition _condition;
};

// Names a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> _routine;
};

// Runs the routine up to its first wait. It never resumes once its owner is gone; an exception ends it and is logged.
RoutineHandle StartRoutine(const Ref<const Tracked>& owner, Routine routine);

// For the host
void ResumeRoutines();
void DiscardRoutines();

} // namespace grellan
