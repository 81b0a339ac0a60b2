#pragma once

#include "host/core/DateTime.h"

namespace grellan {

// An estimate of the server's clock: the last time it reported, plus the real time since. It never steps back.
class BackendTime {
public:
    // How many seconds the estimate was ahead of the server at the last synchronisation.
    float CorrectionDelta = 0;

    // The same all through a frame.
    DateTime GetTime();
    DateTime GetLastTime() const { return _lastTime; }

    void SyncTime(DateTime time);
    float CalculateCorrectionDelta(DateTime time) const;
    void RefreshCurrentTime();

private:
    DateTime Estimate() const { return _serverTime.AddSeconds(_currentTime - _syncPoint); }

    double _syncPoint = 0;
    double _currentTime = 0;
    std::int64_t _sampleFrame = -1;
    DateTime _serverTime;
    DateTime _lastTime;
};

} // namespace grellan
