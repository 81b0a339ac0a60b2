/*
 * Drives everything that waits for time from one Tick per frame. Tick counts seconds, runs the
 * delayed calls that are due and then schedules the next task check, which is itself a delayed
 * call. CheckRunningTasks compares the tasks with the wall clock, completes those that are due and
 * leaves in _scheduleNextCheckIn how long the next check can wait. Callbacks may start, cancel or
 * claim things while a pass is running, so the loops here are built to allow that.
 */
#include "framework/time/TimeManager.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "host/core/Clock.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

// The wall clock can be set while the game runs, so no check trusts it for longer than this.
constexpr float LongestCheckInterval = 30;

} // namespace

TimeManager& App::Time()
{
    return Get<TimeManager>();
}

void TimeManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::LoadingCompleted.Add(this, &TimeManager::LoadingCompleted);
    onComplete();
}

void TimeManager::LoadingCompleted()
{
    // Unsubscribing makes this run once; until then CheckRunningTasks returns early.
    GameEvents::LoadingCompleted.Remove(this, &TimeManager::LoadingCompleted);
    _initialized = true;
    CheckRunningTasks();
}

void TimeManager::OnPause(bool paused)
{
    // The wall clock went on during the pause, so tasks may have fallen due.
    if (!paused)
        CheckRunningTasks();
}

void TimeManager::Tick()
{
    CountSeconds();
    RunDelayedCalls();
    // 0 means that no check has run since the last frame. The value is cleared as it is read, so
    // each check schedules one successor.
    if (_scheduleNextCheckIn != 0)
        ScheduleNextTaskCheck(std::exchange(_scheduleNextCheckIn, 0));
}

void TimeManager::CountSeconds()
{
    _time += Clock::DeltaTime();
    if (_time <= 1)
        return;
    // Whole seconds are discarded: after a frame of 3.4 seconds there is one tick, not three, and
    // 0.4 is carried over.
    _time = std::fmod(_time, 1.0f);
    Guarded(Events::OneSecondTick);
}

void TimeManager::DelayedCall(Callback<> callback, float delay)
{
    _calls.push_back({std::move(callback), delay});
}

void TimeManager::RescheduleDelayedCall(Callback<> callback, float delay, RescheduleMode mode)
{
    PendingCall* call = FindCall(callback);
    // With no such call pending, this adds one whatever the mode.
    if (!call)
        return DelayedCall(std::move(callback), delay);
    switch (mode) {
    case RescheduleMode::ALWAYS: call->timeLeft = delay; break;
    case RescheduleMode::USE_SHORTER: call->timeLeft = std::min(call->timeLeft, delay); break;
    case RescheduleMode::USE_LONGER: call->timeLeft = std::max(call->timeLeft, delay); break;
    }
}

void TimeManager::CancelDelayedCall(const Callback<>& callback, bool all)
{
    while (PendingCall* call = FindCall(callback)) {
        // Calls are only marked, never erased, as this may run inside RunDelayedCalls, which goes
        // by index. The mark also makes FindCall pass over the call, which ends the loop.
        call->spent = true;
        if (!all)
            return;
    }
}

void TimeManager::CancelAllDelayedCalls()
{
    for (PendingCall& call : _calls)
        call.spent = true;
}

TimeManager::PendingCall* TimeManager::FindCall(const Callback<>& callback)
{
    for (PendingCall& call : _calls) {
        if (!call.spent && call.callback == callback)
            return &call;
    }
    return nullptr;
}

void TimeManager::RunDelayedCalls()
{
    // By index, since a call may add others; those wait for the next pass.
    for (int i = Count(_calls) - 1; i >= 0; --i) {
        PendingCall& call = _calls[i];
        call.timeLeft -= Clock::DeltaTime();
        // Marked as spent first, so a callback that reschedules itself gets a new entry. The
        // callback is moved out before it runs, because adding a call can reallocate _calls; the
        // reference must not be used afterwards.
        if (call.timeLeft <= 0 && !std::exchange(call.spent, true))
            Guarded(std::exchange(call.callback, {}));
    }
    std::erase_if(_calls, [](const PendingCall& call) { return call.spent || !call.callback; });
}

std::shared_ptr<TimeTask> TimeManager::StartTask(float duration)
{
    return StartTask(duration, Clock::Now());
}

std::shared_ptr<TimeTask> TimeManager::StartTask(float duration, DateTime start,
                                                 TimeTask::TimeEvent::Handler onComplete)
{
    return StartTaskBetween(start, start.AddSeconds(duration), std::move(onComplete));
}

std::shared_ptr<TimeTask> TimeManager::StartTaskWhichEndsAt(DateTime end)
{
    return StartTaskBetween(Clock::Now(), end, {});
}

std::shared_ptr<TimeTask> TimeManager::StartTaskBetween(DateTime start, DateTime end,
                                                        TimeTask::TimeEvent::Handler onComplete)
{
    auto task = std::make_shared<TimeTask>();
    task->Start = start.ToOleDate();
    task->End = end.ToOleDate();
    // This must come before the check below, which may complete the task before returning.
    if (onComplete)
        task->OnComplete.Add(std::move(onComplete));
    _tasks.push_back(task);
    // A non-empty queue means that a check is running and this call comes from within it, so the
    // task joins the queue instead of starting a nested check.
    if (_unchecked.empty())
        CheckRunningTasks();
    else
        _unchecked.push_back(task);
    return task;
}

void TimeManager::RegisterTaskFromSerialization(std::shared_ptr<TimeTask> task)
{
    _tasks.push_back(std::move(task));
}

void TimeManager::ClaimTask(const TimeTask& task)
{
    // From the back, where the links of a chain come and go.
    const auto found =
        std::find_if(_tasks.rbegin(), _tasks.rend(), [&](const auto& own) { return own.get() == &task; });
    // A task that isn't on the list is ignored. A reverse iterator's base lies one element further
    // on, hence the std::next.
    if (found != _tasks.rend())
        _tasks.erase(std::next(found).base());
}

void TimeManager::CheckRunningTasks()
{
    if (!_initialized || !_unchecked.empty())
        return;
    _scheduleNextCheckIn = LongestCheckInterval;
    const DateTime now = Clock::Now();
    // The queue is a copy, since completing a task can change _tasks, and it keeps the current
    // task alive after a claim. Popping only after CheckTask keeps it non-empty for the last task
    // too. If each 10-second task starts the next at its own end, 35 seconds away complete three
    // in this loop and leave the fourth with 5 to go.
    for (_unchecked.assign(_tasks.begin(), _tasks.end()); !_unchecked.empty(); _unchecked.pop_front())
        CheckTask(*_unchecked.front(), now);
}

void TimeManager::CheckTask(TimeTask& task, DateTime now)
{
    // A completed task without AutoClaim stays on the list until it is claimed.
    if (task.Completed)
        return;
    const auto secondsLeft = static_cast<float>(task.GetDurationAt(now).TotalSeconds());
    // Rounding lets a task end up to half a second early: 0.4 left counts as due, while 0.6 asks
    // for a check in 0.6 seconds.
    if (RoundToInt(secondsLeft) > 0) {
        _scheduleNextCheckIn = std::min(_scheduleNextCheckIn, secondsLeft);
        return;
    }
    Guarded([&] { task.Complete(); });
    if (task.AutoClaim)
        ClaimTask(task);
}

void TimeManager::ScheduleNextTaskCheck(float inSeconds)
{
    // A check already due in 5 seconds is not put off by a request for 30.
    RescheduleDelayedCall({this, &TimeManager::CheckRunningTasks}, inSeconds, RescheduleMode::USE_SHORTER);
}

} // namespace grellan
