/*
 * Drops the fraction of a second from a date: 12:00:05.9 becomes 12:00:05.
 */
#pragma once

#include "host/core/DateTime.h"

namespace grellan {

namespace DateTimeExtensions {

inline DateTime TruncateToSeconds(DateTime date)
{
    return date - TimeSpan{date.Ticks() % TimeSpan::TicksPerSecond};
}

} // namespace DateTimeExtensions

} // namespace grellan
