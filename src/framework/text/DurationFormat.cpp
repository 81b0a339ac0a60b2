#include "framework/text/DurationFormat.h"

#include <cmath>

namespace grellan {

bool TimeFormatFragment::IsDisplayFragment() const
{
    return state == TimeFormatState::AUTO ? number > 0 : state == TimeFormatState::ALWAYSSHOW;
}

std::string TimeFormatFragment::ToString() const
{
    return IsDisplayFragment() ? std::to_string(number) + letter : "";
}

DurationFormat::DurationFormat(float seconds) : _timespan(TimeSpan::FromSeconds(std::floor(seconds))) {}

std::string DurationFormat::ToMaximumFragmentsString(int maxFragments) const
{
    if (_timespan.Ticks <= 0)
        return std::string(ZeroString);
    std::string text;
    for (const TimeFormatFragment& fragment : Fragments()) {
        if (fragment.IsDisplayFragment() && maxFragments-- > 0)
            text += fragment.ToString();
    }
    return text;
}

std::string DurationFormat::GetFormatWithSeconds(TimeSpan timespan)
{
    DurationFormat format(timespan);
    format.Seconds = TimeFormatState::ALWAYSSHOW;
    return format.ToString();
}

std::array<TimeFormatFragment, DurationFormat::UnitCount> DurationFormat::Fragments() const
{
    return {{
        {_timespan.Days(), 'd', Days},
        {_timespan.Hours(), 'h', Hours},
        {_timespan.Minutes(), 'm', Minutes},
        {_timespan.Seconds(), 's', Seconds},
    }};
}

} // namespace grellan
