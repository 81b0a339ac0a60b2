/*
 * Exercises the time manager's second ticks, delayed calls and timed tasks against a clock that
 * the tests move themselves. A test builds a scene, runs frames or skips the clock, and reads the
 * result from a string of letters or from the tasks. A due task waits until loading has finished,
 * so tests of completion run those frames first.
 */
#include "framework/time/TimeManager.h"
#include "framework/App.h"
#include "framework/Events.h"
#include "framework/FrameworkClasses.h"
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;

class GameClock : public HostTest {
protected:
    GameClock()
    {
        RegisterFrameworkClasses();
        Build("{AppController: {}, TimeManager: {}, AllLoadedExtension: {}}");
    }

    void FinishLoading() { Frames(3); }
    // Keep the returned object when a call is to be cancelled or rescheduled, because the manager
    // is handed that same callback to find it.
    Callback<> Note(char letter)
    {
        return {this, [this, letter] { calls += letter; }};
    }

    void Away(double seconds)
    {
        host->SetPaused(true);
        Clock::Skip(seconds);
        host->SetPaused(false);
    }

    // Serves as the completion callback of the task it starts, so one call by hand begins an
    // endless chain. Each task starts at the end of the one before, not at the current time, which
    // keeps late completions from adding up.
    void BakeNext(double previousEnd)
    {
        ++baked;
        baking = App::Time().StartTask(60, DateTime::FromOleDate(previousEnd), {this, &GameClock::BakeNext});
    }

    std::string calls;
    int baked = 0;
    std::shared_ptr<TimeTask> baking;
};

TEST_F(GameClock, TicksAtMostOnceAFrameAndKeepsTheFraction)
{
    Events::OneSecondTick.Add(Note('!'));
    // The sums run 0.5, 1.0 and 1.25: exactly one second is still silent, 1.25 ticks and leaves
    // 0.25. Adding 2.5 gives 2.75, which ticks once and leaves 0.75; then 0.875 is silent and
    // 1.125 ticks.
    for (const float seconds : {0.5f, 0.5f, 0.25f, 2.5f, 0.125f, 0.25f}) {
        calls += '.';
        host->Frame(seconds);
    }
    EXPECT_EQ(calls, "...!.!..!");
}

TEST_F(GameClock, DelayedCallsRunNewestFirstUnlessCancelled)
{
    TimeManager& time = App::Time();
    const auto a = Note('a'), b = Note('b'), c = Note('c');
    for (const auto& call : {a, a, b, c, c})
        time.DelayedCall(call, 0);
    time.DelayedCall({this,
                      [&] {
                          time.CancelDelayedCall(c, true);
                          time.DelayedCall(Note('n'), 0);
                      }},
                     0);
    time.DelayedCall({this, [] { throw Error("burnt"); }}, 0);
    time.CancelDelayedCall(a);
    Frames();
    // From the newest back: the throwing call is only logged, the next drops both c calls and adds
    // n, then b runs, then the one a that is left. The n waits for a later frame.
    EXPECT_EQ(calls, "ba");
    Frames(2);
    EXPECT_EQ(calls, "ban");
    EXPECT_THAT(TakeErrors(), ElementsAre("burnt"));
}

TEST_F(GameClock, ReschedulingFollowsItsModeAndRevivesACancelledCall)
{
    TimeManager& time = App::Time();
    const auto shorter = Note('s'), longer = Note('l'), always = Note('a'), cancelled = Note('c');
    for (const auto& call : {shorter, longer, always, cancelled})
        time.DelayedCall(call, 3);
    time.CancelDelayedCall(cancelled);
    time.RescheduleDelayedCall(shorter, 5, RescheduleMode::USE_SHORTER);
    time.RescheduleDelayedCall(longer, 5, RescheduleMode::USE_LONGER);
    time.RescheduleDelayedCall(always, 1, RescheduleMode::ALWAYS);
    // The cancelled call returns at 4 although its old time of 3 was shorter, so the order is a at
    // 1, s at 3, c at 4 and l at 5.
    time.RescheduleDelayedCall(cancelled, 4, RescheduleMode::USE_SHORTER);
    Run(6);
    EXPECT_EQ(calls, "ascl");
}

TEST_F(GameClock, TasksCompleteWhenDueButNotBeforeLoadingHas)
{
    const auto early = App::Time().StartTask(0);
    EXPECT_FALSE(early->Completed);
    EXPECT_EQ(early->Progress(), 1);
    FinishLoading();
    EXPECT_TRUE(early->Completed);
    EXPECT_TRUE(App::Time().StartTask(0.5f)->Completed);

    const auto task = App::Time().StartTask(100);
    const auto hurried = App::Time().StartTask(1000);
    Run(50);
    EXPECT_NEAR(task->Progress(), 0.5, 0.001);
    hurried->SpeedUp();
    Frames();
    EXPECT_TRUE(hurried->Completed);
    Run(49);
    EXPECT_TRUE(task->Running());
    Run(1.1f);
    EXPECT_TRUE(task->Completed);
}

TEST_F(GameClock, ASavedTaskGoesBackOnTheClock)
{
    FinishLoading();
    const auto original = App::Time().StartTask(3600);
    original->Claim();
    const auto restored = FromJson<std::shared_ptr<TimeTask>>(ToJson(original));
    const auto none = FromJson<std::shared_ptr<TimeTask>>("{}");
    Away(3600);
    EXPECT_TRUE(restored->Completed);
    EXPECT_FALSE(original->Completed);
    EXPECT_FALSE(none->Completed);
}

TEST_F(GameClock, CatchesUpAYearOfChainedTasksWithoutDrift)
{
    constexpr int MinutesInAYear = 365 * 24 * 60;
    FinishLoading();
    BakeNext(Clock::Now().ToOleDate());
    Away(MinutesInAYear * 60.0 + 20);
    // The first call by hand accounts for the extra one; the last task is 20 seconds into its 60,
    // which leaves 40.
    EXPECT_EQ(baked, MinutesInAYear + 1);
    EXPECT_NEAR(baking->DurationLeft().TotalSeconds(), 40, 0.01);
}

// A wall clock set forward while the game runs is noticed within half a minute, however far off the ends are.
TEST_F(GameClock, ChecksTheTasksAtLeastEveryThirtySeconds)
{
    FinishLoading();
    const auto task = App::Time().StartTask(3600);
    Run(10);
    Clock::Skip(3600);
    // This brings the running time to 29.5 seconds, just short of the check, and the next second
    // passes 30.
    Run(19.5f);
    EXPECT_FALSE(task->Completed);
    Run(1);
    EXPECT_TRUE(task->Completed);
}

} // namespace

} // namespace grellan
