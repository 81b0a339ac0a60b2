/*
 * Writes a duration as a row of units, largest first. Fragments pairs each unit's number with its
 * pattern and state, and ToMaximumFragmentsString joins the ones to be shown up to a limit.
 */
#include "framework/text/DurationFormat.h"

#include <fmt/core.h>

#include <cmath>

namespace grellan::TimeFormat {

bool TimeFormatFragment::IsDisplayFragment() const
{
    return state == TimeFormatState::AUTO ? number > 0 : state == TimeFormatState::ALWAYSSHOW;
}

std::string TimeFormatFragment::ToString() const
{
    return IsDisplayFragment() ? fmt::format(fmt::runtime(format), number) : "";
}

// Part of a second is dropped, so 59.9 counts as 59.
DurationFormat::DurationFormat(float seconds) : _timespan(TimeSpan::FromSeconds(std::floor(seconds))) {}

std::string DurationFormat::ToMaximumFragmentsString(int maxFragments) const
{
    if (_timespan.Ticks <= 0)
        return std::string(ZeroString);
    std::string text;
    for (const TimeFormatFragment& fragment : Fragments()) {
        // Only a shown unit uses up the limit: 3h 0m 5s with a limit of 2 gives "3h5s".
        if (fragment.IsDisplayFragment() && maxFragments-- > 0)
            text += fragment.ToString();
    }
    return text;
}

std::string DurationFormat::GetFormatWithSeconds(TimeSpan timespan)
{
    DurationFormat format(timespan);
    // Three full hours become "3h0s", but a duration of zero still gives ZeroString.
    format.Seconds = TimeFormatState::ALWAYSSHOW;
    return format.ToString();
}

std::array<TimeFormatFragment, DurationFormat::UnitCount> DurationFormat::Fragments() const
{
    return {{
        {Format[0], _timespan.Days(), Days},
        {Format[1], _timespan.Hours(), Hours},
        {Format[2], _timespan.Minutes(), Minutes},
        {Format[3], _timespan.Seconds(), Seconds},
    }};
}

} // namespace grellan::TimeFormat
