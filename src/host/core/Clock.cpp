/*
 * Keeps the run's clocks in one state, which BeginFrame moves on by a frame. As long as no virtual
 * time is set, wall time and real time come from the system; afterwards they follow the frames and
 * the skips alone.
 */
#include "host/core/Clock.h"

#include "host/core/Run.h"

#include <chrono>

namespace grellan {

namespace {

using Seconds = std::chrono::duration<double>;

struct ClockState {
    std::optional<DateTime> virtualUtc;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    double skipped = 0;
    double time = 0;
    float deltaTime = 0;
    std::int64_t frameCount = 0;
};

ClockState& State()
{
    return PerRun<ClockState>();
}

} // namespace

DateTime Clock::UtcNow()
{
    if (State().virtualUtc)
        return *State().virtualUtc;
    return DateTime::FromUnixSeconds(Seconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

double Clock::RealTime()
{
    const ClockState& state = State();
    // Under a virtual clock, ten frames of 0.1 seconds and a skip of 60 make 61 seconds.
    return IsVirtual() ? state.time + state.skipped : Seconds(std::chrono::steady_clock::now() - state.started).count();
}

float Clock::DeltaTime()
{
    return State().deltaTime;
}

double Clock::Time()
{
    return State().time;
}

std::int64_t Clock::FrameCount()
{
    return State().frameCount;
}

void Clock::BeginFrame(float seconds)
{
    ClockState& state = State();
    state.deltaTime = seconds;
    state.time += seconds;
    ++state.frameCount;
    if (state.virtualUtc)
        state.virtualUtc = state.virtualUtc->AddSeconds(seconds);
}

void Clock::UseVirtualTime(DateTime start)
{
    // Stored as UTC, because UtcNow hands it out unchanged.
    State().virtualUtc = start.ToUniversalTime();
}

bool Clock::IsVirtual()
{
    return State().virtualUtc.has_value();
}

void Clock::Skip(double seconds)
{
    State().virtualUtc = UtcNow().AddSeconds(seconds);
    // A negative skip sets the wall clock back but leaves real time where it was.
    State().skipped += std::max(seconds, 0.0);
}

} // namespace grellan
