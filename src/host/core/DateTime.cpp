/*
 * Stores a moment as ticks since the start of year 1, together with the kind of clock it was read
 * from. Other formats are reached by shifting to their epoch, calendar fields are worked out from
 * the day number on request, and local time uses the system's time zone. Results out of range are
 * held at the nearest limit instead of overflowing.
 */
#include "host/core/DateTime.h"

#include "host/core/Math.h"
#include "host/core/Strings.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace grellan {

namespace {

// Day numbers count from 1 January of year 1, which is day 0. The OLE epoch is 30 December 1899,
// and the last tick ends the year 9999.
constexpr std::int64_t DaysToUnixEpoch = 719'162;
constexpr std::int64_t UnixEpoch = DaysToUnixEpoch * TimeSpan::TicksPerDay;
constexpr std::int64_t OleEpoch = 693'593 * TimeSpan::TicksPerDay;
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr double MillisecondsPerDay = 86'400'000;

std::chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysToUnixEpoch));
}

std::int64_t TicksOfDay(int year, int month, int day)
{
    // A day beyond the end of its month runs on into the next: 31 April becomes 1 May.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return (date.time_since_epoch().count() + DaysToUnixEpoch) * TimeSpan::TicksPerDay;
}

TimeSpan ZoneOffsetAt(DateTime utc)
{
    // Takes the ticks as UTC whatever their kind, and asks for the offset in force at that moment,
    // summer time included.
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return {Saturate<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    // Adding as long double lets the sum pass the integer range, so that Saturate can bring it
    // back to the limit.
    return {Saturate<std::int64_t>(static_cast<long double>(Ticks) + other.Ticks)};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    return {Saturate<std::int64_t>(static_cast<long double>(Ticks) - other.Ticks)};
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, LastTick)), _kind(kind)
{}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOfDay(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                   second * TimeSpan::TicksPerSecond,
               kind)
{}

DateTime DateTime::FromOleDate(double days)
{
    // Rounds to whole milliseconds, since a fraction of a day is seldom exact in binary. 1.5 gives
    // noon on 31 December 1899.
    const long double milliseconds = std::round(days * MillisecondsPerDay);
    return DateTime(OleEpoch) + TimeSpan{Saturate<std::int64_t>(milliseconds * TimeSpan::TicksPerMillisecond)};
}

double DateTime::ToOleDate() const
{
    const std::int64_t milliseconds = (_ticks - OleEpoch) / TimeSpan::TicksPerMillisecond;
    return static_cast<double>(milliseconds) / MillisecondsPerDay;
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    // Adding the fraction separately keeps it from being rounded away in a large product. Rounding
    // down keeps it positive before 1970 too: -1.25 splits into -2 and 0.75.
    const double whole = std::floor(seconds);
    return DateTime(UnixEpoch, DateTimeKind::Utc).AddSeconds(whole).AddSeconds(seconds - whole);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // Divides before subtracting, because ticks are never negative and so round down. Half a
    // second before 1970 gives -1, not 0.
    return _ticks / TimeSpan::TicksPerSecond - UnixEpoch / TimeSpan::TicksPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // The length is written only after all six fields have matched, so 0 means that the text broke
    // off or differed.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &year, &month, &day, &hour, &minute, &second,
                &length);
    // The calendar check turns away days such as 30 February, which the constructor would carry
    // into March.
    if (length == 0 || year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        !(std::chrono::year(static_cast<int>(year)) / month / day).ok())
        return std::nullopt;
    DateTime time(year, month, day, hour, minute, second);

    const std::string_view rest = text.substr(length);
    // Splits ".25+02:00" into ".25" and "+02:00". Without a zone, everything left counts as the
    // fraction.
    const std::string_view fraction = rest.substr(0, rest.find_first_of("Z+-"));
    const std::string_view zone = rest.substr(fraction.size());
    if (!fraction.empty()) {
        const auto seconds = ParseNumber<double>(fraction);
        if (fraction[0] != '.' || !seconds)
            return std::nullopt;
        time = time.AddSeconds(*seconds);
    }
    // Without a zone, the time keeps the kind that the constructor gave it.
    if (zone.empty())
        return time;
    time._kind = DateTimeKind::Utc;
    if (zone == "Z")
        return time;
    if (zone.size() != 6 || zone[3] != ':')
        return std::nullopt;
    const auto hours = ParseNumber<int>(zone.substr(1, 2)), minutes = ParseNumber<int>(zone.substr(4));
    if (!hours || !minutes)
        return std::nullopt;
    const TimeSpan offset = TimeSpan::FromMinutes(*hours * 60 + *minutes);
    // The text gives local time, so an offset ahead of UTC is taken off: 12:00+02:00 is 10:00 UTC.
    return zone[0] == '+' ? time - offset : time + offset;
}

std::string DateTime::ToString() const
{
    // Leaves out the fraction and the zone, so parsing the text again does not restore them.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::ToLocalTime() const
{
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks, DateTimeKind::Local) + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the UTC moment we are looking for, so a first guess finds its neighbourhood.
    const DateTime reading(_ticks, DateTimeKind::Utc);
    // Say the offset goes from +1 to +2 at 01:00 UTC. A local 01:30 that day, read as UTC, finds
    // +2 and the guess 23:30; the offset there is +1, which gives the right 00:30.
    return reading - ZoneOffsetAt(reading - ZoneOffsetAt(reading));
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

} // namespace grellan
