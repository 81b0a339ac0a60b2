#pragma once

#include "host/core/Routine.h"

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace grellan {

// A job on a thread of its own, which a routine can `co_await`; an exception of the job is thrown there.
// Destroying the worker asks the job to stop and waits for it, so the job may use the locals declared before it.
// A job never touches a Ref, a Callback or anything per-run.
class Worker final : public Wait {
public:
    using Seconds = std::chrono::duration<double>;

    explicit Worker(std::function<void(std::stop_token)> job);

    bool IsOver() override;
    void await_resume() { _outcome.get(); }

    // Virtual frames would outrun any job, so under a virtual clock the next frame waits for it, and runs repeat
    // exactly. This is how long it waits before it takes the job for hung and lets the frames go on.
    static void SetPatience(Seconds patience);

private:
    std::chrono::steady_clock::time_point _patientUntil;
    std::future<void> _outcome;
    std::jthread _thread;
};

} // namespace grellan
