/*
 * Turns a thread's future into a wait that merely polls on a real clock, but blocks up to one
 * deadline on a virtual one.
 */
#include "host/net/Worker.h"

#include "host/core/Clock.h"
#include "host/core/Run.h"

namespace grellan {

namespace {

struct Patience {
    std::chrono::milliseconds length = std::chrono::seconds(1);
};

} // namespace

WaitForThread::WaitForThread(std::future<void> outcome) : _outcome(std::move(outcome))
{
    // Otherwise the deadline stays at the clock's epoch, so wait_until returns at once.
    if (Clock::IsVirtual())
        _patientUntil = std::chrono::steady_clock::now() + PerRun<Patience>().length;
}

bool WaitForThread::IsOver()
{
    return _outcome.wait_until(_patientUntil) == std::future_status::ready;
}

void WaitForThread::SetPatience(std::chrono::milliseconds patience)
{
    PerRun<Patience>().length = patience;
}

} // namespace grellan
