#pragma once

#include "host/core/DateTime.h"

#include <array>
#include <string_view>

namespace grellan {

namespace TimeFormat {

enum class TimeFormatState { AUTO, ALWAYSSHOW, ALWAYSHIDE };

// One unit of a duration, such as "20m".
struct TimeFormatFragment {
    std::string_view format;
    int number;
    TimeFormatState state;

    bool IsDisplayFragment() const;
    std::string ToString() const;
};

// The text of every countdown: "1d5h", "3h20m", "45s". Units that are 0 are left out unless their state says otherwise.
class DurationFormat {
public:
    // How each unit is written, from days to seconds
    static constexpr std::array<std::string_view, 4> Format{"{}d", "{}h", "{}m", "{}s"};

    // For a duration that is over
    std::string_view ZeroString = "INSTANT";

    TimeFormatState Seconds = TimeFormatState::AUTO;
    TimeFormatState Minutes = TimeFormatState::AUTO;
    TimeFormatState Hours = TimeFormatState::AUTO;
    TimeFormatState Days = TimeFormatState::AUTO;

    explicit DurationFormat(float seconds);
    explicit DurationFormat(TimeSpan timespan) : _timespan(timespan) {}

    std::string ToString() const { return ToMaximumFragmentsString(UnitCount); }
    std::string ToShortString() const { return ToMaximumFragmentsString(1); }
    // The largest units first.
    std::string ToMaximumFragmentsString(int maxFragments) const;

    static std::string GetDefaultFormat(float seconds) { return DurationFormat(seconds).ToString(); }
    static std::string GetDefaultFormat(TimeSpan timespan) { return DurationFormat(timespan).ToString(); }
    static std::string GetFormatWithSeconds(TimeSpan timespan);

private:
    static constexpr int UnitCount = Format.size();

    std::array<TimeFormatFragment, UnitCount> Fragments() const;

    TimeSpan _timespan;
};

} // namespace TimeFormat

using TimeFormat::DurationFormat;
using TimeFormat::TimeFormatState;

} // namespace grellan
