#pragma once

#include "host/core/Routine.h"

#include <chrono>
#include <future>
#include <thread>

namespace grellan {

// Lets a routine `co_await` a promise that another thread keeps. An exception of that thread is thrown in the routine.
class WaitForThread : public Wait {
public:
    explicit WaitForThread(std::future<void> outcome);

    bool IsOver() override;
    void await_resume() { _outcome.get(); }

    // Virtual frames would outrun any thread, so under a virtual clock the next frame waits for it, and runs repeat
    // exactly. This is how long it waits before it takes the thread for hung and lets the frames go on.
    static void SetPatience(std::chrono::milliseconds patience);

private:
    std::future<void> _outcome;
    std::chrono::steady_clock::time_point _patientUntil;
};

// A job on a thread of its own. It never touches a Ref, a Callback or anything per-run.
// Destroying the worker asks the job to stop and waits for it, so the job may use the locals declared before it.
class Worker final : public WaitForThread {
public:
    using Job = std::packaged_task<void(std::stop_token)>;

    explicit Worker(std::invocable<std::stop_token> auto job) : Worker(Job(std::move(job))) {}
    explicit Worker(Job job) : WaitForThread(job.get_future()), _thread(std::move(job)) {}

private:
    std::jthread _thread;
};

} // namespace grellan
