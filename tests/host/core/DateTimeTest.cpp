#include "host/core/DateTime.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

namespace grellan {
namespace {

TEST(DateTimeTest, AgreesWithTheKnownEpochs)
{
    const DateTime noon(2026, 1, 5, 12);
    EXPECT_EQ(noon.Ticks(), 639'032'112'000'000'000);
    EXPECT_EQ(noon.ToOleDate(), 46027.5);
    EXPECT_EQ(noon.ToUnixSeconds(), 1'767'614'400);
    EXPECT_EQ(DateTime::FromOleDate(noon.AddSeconds(1.234).ToOleDate()), noon.AddSeconds(1.234));
    EXPECT_EQ(DateTime::Parse("2026-01-05T13:30:00.5+01:30"), noon.AddSeconds(0.5));
    EXPECT_FALSE(DateTime::Parse("2026-02-30T12:00:00"));
}

TEST(DateTimeTest, AbsurdValuesStayInTheCalendar)
{
    EXPECT_EQ(DateTime::FromOleDate(1e300).Year(), 9999);
    EXPECT_EQ(DateTime(2026, 1, 5).AddSeconds(-1e300).Year(), 1);
    EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()).ToLocalTime().Year(), 9999);
}

TEST(DateTimeTest, LocalTimeFollowsDaylightSaving)
{
    const TimeZone zone(TimeZone::CentralEurope);
    EXPECT_EQ(DateTime(2026, 3, 29, 0, 30).ToLocalTime(), DateTime(2026, 3, 29, 1, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToLocalTime(), DateTime(2026, 3, 29, 3, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUniversalTime(), DateTime(2026, 3, 29, 0, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUniversalTime(), DateTime(2026, 3, 29, 1, 30));
}

} // namespace
} // namespace grellan
