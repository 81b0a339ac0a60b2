/*
 * Moves the clock or the time zone of a saved game by large amounts and checks that running timers
 * survive and play goes on. Each round takes one upset, leaves the game, returns under the changed
 * clock, lets the monkey play, and then does the same with the clock put right.
 */
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "stress/StressTest.h"
#include "support/TimeZone.h"

#include <set>

namespace grellan {

using namespace testing;

namespace {

constexpr double Hour = 3600, Day = 24 * Hour, Year = 365 * Day;

struct Upset {
    double seconds = 0;
    const char* zone = "UTC";
};

constexpr std::array Upsets = {
    Upset{-3 * Day},      Upset{5 * Year},
    Upset{0, "FAR+11"},   Upset{0, "FAR-14"},
    Upset{-Hour},         Upset{-50 * Year},
    Upset{80 * Year},     Upset{3000 * Year},
    Upset{0, "ODD-5:45"}, Upset{180 * Day, TimeZone::CentralEurope},
};

// The ends of all the timers that are running anywhere in a saved state
void CollectTimers(const Value& value, std::multiset<double>& ends)
{
    if (value.IsList()) {
        for (const Value& item : value.Items())
            CollectTimers(item, ends);
    }
    if (!value.IsMap())
        return;
    // A map with this key counts as a timer. It is running if it has an end and is not completed.
    if (value.Find("AutoClaim") && value["End"].AsDouble() != 0 && !value["Completed"].AsBool())
        ends.insert(value["End"].AsDouble());
    for (const auto& entry : value.Entries())
        CollectTimers(entry.value, ends);
}

} // namespace

class Clocks : public StressTest {
protected:
    std::multiset<double> Timers()
    {
        std::multiset<double> ends;
        CollectTimers(Play("state"), ends);
        return ends;
    }

    // Allows two seconds for a timer that has just run out and is still to be handled.
    void ExpectNothingOverdue() { EXPECT_THAT(Timers(), Each(Gt(Clock::Now().AddSeconds(-2).ToOleDate()))); }

    void PlayOn()
    {
        for (int i = 0; i < Length(3, 40); ++i) {
            Play("monkey 5");
            // Catches times gone wrong on screen, such as "-5s", "nan" or "0:-3".
            EXPECT_THAT(PrintJson(Play("screen")["texts"]), Not(ContainsRegex(R"(-[0-9]+ ?[dhms]\b|"-?nan|:-[0-9])")));
        }
        Play("backout");
    }
};

TEST_P(Clocks, ThatJumpLoseNoTimerAndStopNothing)
{
    const Upset& upset = Upsets[Round() % Upsets.size()];
    // The first ten rounds go through the upsets with away and later ones with restart, so round
    // 12 is FAR+11 with a restart.
    const char* leave = Round() / Upsets.size() == 0 ? "away" : "restart";
    Arrange(SaveOf("Late"));
    const std::multiset<double> timers = Timers();
    ASSERT_THAT(timers, SizeIs(Gt(5)));

    {
        const TimeZone zone(upset.zone);
        Play(fmt::format("{} {} \n wait 1", leave, upset.seconds));
        ExpectNothingOverdue();
        const std::vector notYetDue(timers.upper_bound(Clock::Now().AddSeconds(1).ToOleDate()), timers.end());
        // Both ranges are sorted, as includes needs. Ends are compared exactly, so a timer whose
        // end was shifted counts as lost.
        EXPECT_TRUE(std::ranges::includes(Timers(), notYetDue));
        PlayOn();
    }

    // The clock is put right again, a day later.
    Play(fmt::format("{} {} \n wait 1", leave, Day - upset.seconds));
    ExpectNothingOverdue();
    PlayOn();
}

INSTANTIATE_TEST_SUITE_P(Stress, Clocks, ValuesIn(StressTest::Rounds(4)));

} // namespace grellan
