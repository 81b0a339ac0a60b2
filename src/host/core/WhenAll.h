#pragma once

#include "host/core/Routine.h"

#include <vector>

namespace grellan {

namespace detail {

template <class T>
Routine StoreResult(Task<T> task, T& result, std::exception_ptr& failure, std::size_t& running)
{
    try {
        result = co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    --running;
}

} // namespace detail

// Runs the tasks side by side and gives their results in the tasks' order. Should one throw, so does this, at the end.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    const Tracked owner;
    std::vector<T> results(tasks.size());
    std::exception_ptr failure;
    std::size_t running = tasks.size();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        StartRoutine(&owner, detail::StoreResult(std::move(tasks[i]), results[i], failure, running));
    WaitUntil allDone([&] { return running == 0; });
    co_await allDone;
    if (failure)
        std::rethrow_exception(failure);
    co_return results;
}

} // namespace grellan
