/*
 * Extends the server's last reported time by the real time passed since, sampled at most once per
 * frame when GetTime is called.
 */
#include "backend/BackendTime.h"

#include "host/core/Clock.h"

#include <utility>

namespace grellan {

DateTime BackendTime::GetTime()
{
    RefreshCurrentTime();
    _lastTime = Estimate();
    return _lastTime;
}

void BackendTime::SyncTime(DateTime time)
{
    if (time == _serverTime)
        return;
    CorrectionDelta = CalculateCorrectionDelta(time);
    _serverTime = _lastTime = time;
    _currentTime = Clock::RealTime();
    // An estimate of 12:00:10 against a report of 12:00:07 gives a delta of 3, so the estimate
    // holds at 12:00:10; a report of 12:00:12 gives -2, clamped to 0, and it jumps ahead.
    _syncPoint = _currentTime - std::max(CorrectionDelta, 0.0f);
}

float BackendTime::CalculateCorrectionDelta(DateTime time) const
{
    return _serverTime == DateTime() ? 0 : static_cast<float>((Estimate() - time).TotalSeconds());
}

void BackendTime::RefreshCurrentTime()
{
    if (std::exchange(_sampleFrame, Clock::FrameCount()) != Clock::FrameCount())
        _currentTime = Clock::RealTime();
}

} // namespace grellan
