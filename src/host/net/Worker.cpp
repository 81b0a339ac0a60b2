#include "host/net/Worker.h"

#include "host/core/Clock.h"
#include "host/core/Run.h"

namespace grellan {

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Patience {
    SteadyClock::duration length = std::chrono::seconds(1);
};

} // namespace

Worker::Worker(std::function<void(std::stop_token)> job)
{
    if (Clock::IsVirtual())
        _patientUntil = SteadyClock::now() + PerRun<Patience>().length;
    std::packaged_task<void(std::stop_token)> task(std::move(job));
    _outcome = task.get_future();
    _thread = std::jthread(std::move(task));
}

bool Worker::IsOver()
{
    return _outcome.wait_until(_patientUntil) == std::future_status::ready;
}

void Worker::SetPatience(Seconds patience)
{
    PerRun<Patience>().length = std::chrono::duration_cast<SteadyClock::duration>(patience);
}

} // namespace grellan
