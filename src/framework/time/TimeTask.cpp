/*
 * Derives a task's progress and remaining time from its stored dates and the current wall clock.
 * Completion is left to the TimeManager, which calls Complete from its check.
 */
#include "framework/time/TimeTask.h"

#include "framework/App.h"
#include "framework/time/TimeManager.h"
#include "host/core/Clock.h"

namespace grellan {

TimeSpan TimeTask::DurationLeft() const
{
    return GetDurationAt(Clock::Now());
}

TimeSpan TimeTask::GetDurationAt(DateTime at) const
{
    return DateTime::FromOleDate(End) - at;
}

float TimeTask::Progress() const
{
    const double left = End - Clock::Now().ToOleDate();
    // A task without length would divide by zero below, so it is either done or not begun.
    if (End <= Start)
        return left <= 0 ? 1 : 0;
    // With a quarter of the time left this gives 0.75.
    return static_cast<float>(std::clamp(1 - left / (End - Start), 0.0, 1.0));
}

float TimeTask::RunTime() const
{
    return static_cast<float>((Clock::Now() - DateTime::FromOleDate(Start)).TotalSeconds());
}

bool TimeTask::IsReadyToClaim() const
{
    return Completed || DurationLeft().Ticks <= 0;
}

void TimeTask::SpeedUp()
{
    End = Clock::Now().ToOleDate();
    App::Time().ScheduleNextTaskCheck(0);
}

void TimeTask::Complete()
{
    // Set before the event, so that handlers already see the task as completed.
    Completed = true;
    OnComplete(End);
}

void TimeTask::Claim()
{
    App::Time().ClaimTask(*this);
}

void TimeTask::RegisterTask()
{
    // shared_from_this needs a shared_ptr that already owns the task.
    if (const auto clock = App::Find<TimeManager>(); clock && !Empty())
        clock->RegisterTaskFromSerialization(shared_from_this());
}

} // namespace grellan
