#pragma once

#include "framework/startup/AppExtension.h"
#include "framework/time/TimeTask.h"

#include <deque>

namespace grellan {

enum class RescheduleMode { ALWAYS, USE_SHORTER, USE_LONGER };

// The game's clock: the one-second tick, calls delayed by frame time, and tasks that end by the wall clock.
class TimeManager : public AppExtension {
    CLASS(TimeManager, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Delayed calls. Those due in the same frame run newest first.
    void DelayedCall(Callback<> callback, float delay);
    void RescheduleDelayedCall(Callback<> callback, float delay, RescheduleMode mode);
    void CancelDelayedCall(const Callback<>& callback, bool all = false);
    void CancelAllDelayedCalls();

    // Tasks. One whose end is already reached completes before these return; but when it is started from another
    // task's completion it waits until that has returned, so that a chain of any length is caught up in a loop.
    std::shared_ptr<TimeTask> StartTask(float duration);
    std::shared_ptr<TimeTask> StartTask(float duration, DateTime start, TimeTask::TimeEvent::Handler onComplete = {});
    std::shared_ptr<TimeTask> StartTaskWhichEndsAt(DateTime end);
    void RegisterTaskFromSerialization(std::shared_ptr<TimeTask> task);
    void ClaimTask(const TimeTask& task);

    // Completes the tasks that are due. It does nothing until loading has completed.
    void CheckRunningTasks();
    void ScheduleNextTaskCheck(float inSeconds);

private:
    struct PendingCall {
        Callback<> callback;
        float timeLeft = 0;
        // Cancelled or called; it leaves the list at the end of the pass.
        bool spent = false;
    };

    void Tick() override;
    void OnPause(bool paused) override;
    void LoadingCompleted();

    void CountSeconds();
    void RunDelayedCalls();
    PendingCall* FindCall(const Callback<>& callback);
    std::shared_ptr<TimeTask> StartTaskBetween(DateTime start, DateTime end, TimeTask::TimeEvent::Handler onComplete);
    void CheckTask(TimeTask& task, DateTime now);

    std::vector<PendingCall> _calls;
    std::vector<std::shared_ptr<TimeTask>> _tasks;
    // What the running check still has to look at, its current task first; empty between checks.
    std::deque<std::shared_ptr<TimeTask>> _unchecked;
    float _time = 0;
    float _scheduleNextCheckIn = 0;
    bool _initialized = false;
};

} // namespace grellan
