#pragma once

#include "host/core/DateTime.h"

namespace grellan {

// The wall clock and the frame clock, as the game sees them. Main thread only.
class Clock {
public:
    // Wall clock
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    // Seconds since the run began, pauses included; never goes back.
    static double RealTime();

    // Frame clock: it stands still while the game is paused.
    static float DeltaTime();
    static double Time();
    static std::int64_t FrameCount();

    // For the host and its drivers. A virtual wall clock moves only with the frames and with Skip.
    static void BeginFrame(float seconds);
    static void UseVirtualTime(DateTime start);
    static bool IsVirtual();
    static void Skip(double seconds);
};

} // namespace grellan
