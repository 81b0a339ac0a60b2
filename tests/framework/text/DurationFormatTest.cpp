/*
 * Runs a table of durations through the formatter's four forms, then checks the overload that
 * takes plain seconds.
 */
#include "framework/text/DurationFormat.h"

#include <gtest/gtest.h>

namespace grellan {

namespace {

TEST(DurationFormatTest, EachFormShowsItsUnits)
{
    struct Case {
        double seconds;
        const char *full, *withSeconds, *twoUnits, *oneUnit;
    };
    const Case cases[] = {
        {-5, "INSTANT", "INSTANT", "INSTANT", "INSTANT"},
        {59.9, "59s", "59s", "59s", "59s"},
        {3600, "1h", "1h0s", "1h", "1h"},
        {3605, "1h5s", "1h5s", "1h5s", "1h"},
        {90'061, "1d1h1m1s", "1d1h1m1s", "1d1h", "1d"},
    };
    for (const Case& expected : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(expected.seconds);
        EXPECT_EQ(DurationFormat::GetDefaultFormat(span), expected.full);
        EXPECT_EQ(DurationFormat::GetFormatWithSeconds(span), expected.withSeconds);
        // The limit counts the units shown and not the ranks: 3605 seconds skips the zero minutes
        // and still gives 1h5s, while 90,061 stops at 1d1h.
        EXPECT_EQ(DurationFormat(span).ToMaximumFragmentsString(2), expected.twoUnits);
        EXPECT_EQ(DurationFormat(span).ToShortString(), expected.oneUnit);
    }
    EXPECT_EQ(DurationFormat::GetDefaultFormat(0.5f), "INSTANT");
}

} // namespace

} // namespace grellan
