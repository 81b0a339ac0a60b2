#pragma once

#include <ctime>

namespace grellan {

// Goes by the clock on the wall, or by the time that this thread has had a processor, which a busy machine hardly
// disturbs.
enum class Stopwatch : clockid_t { Wall = CLOCK_MONOTONIC, Thread = CLOCK_THREAD_CPUTIME_ID };

double MillisecondsOf(Stopwatch stopwatch, const auto& work)
{
    const auto now = [stopwatch] {
        timespec time{};
        clock_gettime(static_cast<clockid_t>(stopwatch), &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace grellan
