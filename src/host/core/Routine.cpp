/*
 * Runs coroutines across frames. StartRoutine lists a routine and resumes it up to its first wait,
 * whose await_suspend records in the current entry what to resume and in which frame it paused.
 * ResumeRoutines then polls those waits, resumes what is due and drops entries that are finished,
 * stopped or without a living owner.
 */
#include "host/core/Routine.h"

#include "host/core/Clock.h"
#include "host/core/Logger.h"

#include <vector>

namespace grellan {

struct detail::RunningRoutine {
    Life owner;
    Routine task;
    std::coroutine_handle<> resumePoint = {};
    Wait* wait = nullptr;
    std::int64_t suspendedInFrame = 0;

    bool IsRunning() const { return owner.IsAlive() && !task.await_ready(); }
};

namespace {

using detail::RunningRoutine;

struct Scheduler {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

void Resume(RunningRoutine& routine)
{
    Scheduler& scheduler = PerRun<Scheduler>();
    // A running routine may start another, so the outer entry is put back afterwards.
    RunningRoutine* outer = std::exchange(scheduler.current, &routine);
    // The wait usually lives in the coroutine's frame and may be gone once that resumes.
    routine.wait = nullptr;
    routine.resumePoint.resume();
    scheduler.current = outer;
    if (routine.task.await_ready())
        Guarded([&] { routine.task.await_resume(); });
}

bool IsDue(RunningRoutine& routine)
{
    // The frame check stops a routine that paused in this frame from resuming again within it.
    if (!routine.IsRunning() || !routine.wait || routine.suspendedInFrame == Clock::FrameCount())
        return false;
    bool due = false;
    if (!Guarded([&] { due = routine.wait->IsOver(); }))
        routine.owner = {};
    return due;
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> routine)
{
    RunningRoutine& running = *PerRun<Scheduler>().current;
    running.resumePoint = routine;
    running.wait = this;
    running.suspendedInFrame = Clock::FrameCount();
}

WaitSeconds::WaitSeconds(double seconds) : _end(Clock::Time() + seconds) {}

bool WaitSeconds::IsOver()
{
    return Clock::Time() >= _end;
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    // Clearing the owner only marks the entry. A routine that stops itself still runs on to its
    // next wait.
    if (const auto routine = _routine.lock())
        routine->owner = {};
}

RoutineHandle StartRoutine(const Ref<const Tracked>& owner, Routine routine)
{
    if (!owner)
        return {};
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{owner.Lifetime(), std::move(routine)});
    // With a no-op caller, finishing the task hands control back to Resume.
    running->resumePoint = running->task.await_suspend(std::noop_coroutine());
    PerRun<Scheduler>().routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void ResumeRoutines()
{
    auto& routines = PerRun<Scheduler>().routines;
    // By index, since a routine may start others.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (IsDue(*routines[i]))
            Resume(*routines[i]);
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void DiscardRoutines()
{
    std::exchange(PerRun<Scheduler>().routines, {});
}

} // namespace grellan
