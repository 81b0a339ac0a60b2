/*
 * Checks two supplies that refill with time, buckets and bees, both while the game runs and after
 * time away. Each fixture first writes the save that a test needs and then starts the rules or
 * builds the hive, so that the managers begin from that save. The tests then move the clock by
 * hand and compare what is ready with what the refill time allows.
 */
#include "framework/prices/EventResourceClaimed.h"
#include "framework/time/TimeManager.h"
#include "game/economy/gathering/BucketManager.h"
#include "host/core/Clock.h"
#include "support/RulesTest.h"
#include "world/gathering/BeesManager.h"

namespace grellan {
namespace {

class Buckets : public RulesTest {
protected:
    // The table and the player have to be set before the rules start. A refill takes 600 seconds
    // here, whatever the shipped tables say.
    void Start(int total, int ready)
    {
        SetTable("Variables", "[{Id: BucketRefresh, FloatValue: 600}]");
        SetNewPlayer(fmt::format("{{PlayerSave: {{Level: 1}}, BucketSave: {{Total: {}, Current: {}}}}}", total, ready));
        StartRules("/Buckets: {BucketManager: {}}");
    }

    // Moving the clock is not enough: the time manager is told to look at its tasks, so a refill
    // that is due arrives without any frames being run.
    static void Skip(double seconds)
    {
        Clock::Skip(seconds);
        App::Time().CheckRunningTasks();
    }

    static BucketManager& Stand() { return App::BucketManager(); }
};

TEST_F(Buckets, ComeBackOneAtATime)
{
    Start(3, 3);
    EXPECT_FALSE(Stand().IsRefreshingBucket());
    Stand().RemoveBucket();
    const auto first = Stand().BucketRefreshTask();
    // With the removal above, this makes four out of a stock of three. The last one finds nothing,
    // and the count must stop at 0. None of them may replace the refill that is already running.
    for (int i = 0; i < 3; ++i)
        Stand().RemoveBucket();
    EXPECT_EQ(Stand().BucketRefreshTask(), first);

    for (int ready = 0; ready < 3; ++ready) {
        EXPECT_EQ(Stand().CurrentBuckets(), ready);
        Skip(600);
    }
    EXPECT_EQ(Stand().CurrentBuckets(), 3);
    EXPECT_FALSE(Stand().IsRefreshingBucket());
}

TEST_F(Buckets, KeepTheirRhythmAndOneRefillAfterAnAbsence)
{
    Start(5, 0);
    // 1500 seconds hold two refills of 600 and leave 300 over, so the next one is due in 600 - 300
    // = 300 seconds.
    RestartRules(25 * 60);
    EXPECT_EQ(Stand().CurrentBuckets(), 2);
    ASSERT_TRUE(Stand().IsRefreshingBucket());
    EXPECT_NEAR(Stand().BucketRefreshTask()->DurationLeft().TotalSeconds(), 300, 2);

    // One of the two goes, and its refill comes after 300 of the 700 seconds. The other 400 are
    // too few for a second one.
    Stand().RemoveBucket();
    Skip(700);
    EXPECT_EQ(Stand().CurrentBuckets(), 2);
}

TEST_F(Buckets, GrowToSeven)
{
    Start(6, 1);
    // Only the first upgrade takes effect. It raises the total from 6 to 7 and brings a full
    // bucket, so 1 ready becomes 2.
    Stand().UpgradeBuckets();
    Stand().UpgradeBuckets();
    EXPECT_FALSE(Stand().IsUpgradable());
    EXPECT_EQ(Stand().TotalBuckets(), 7);
    EXPECT_EQ(Stand().CurrentBuckets(), 2);
}

// In the shipped tables a bee takes 600 seconds, and the town holds six.
class Bees : public RulesTest {
protected:
    static constexpr int UnlockLevel = 11;

    Bees() : RulesTest(Tables::Shipped) {}

    void Start(int level)
    {
        SetNewPlayer(fmt::format("{{PlayerSave: {{Level: {}}}}}", level));
        StartRules();
    }

    // The save must be in place before the manager is built. A negative time puts the last bee in
    // the future.
    void OpenHive(int count, double secondsSinceLast)
    {
        if (hive)
            hive->DestroyNow();
        Saved().BeesSave = {count, Clock::UtcNow().AddSeconds(-secondsSinceLast).Ticks()};
        hive = Build("BeesManager: {BeeTemplate: {Template: Town/Pieces/Bee}, Area: [2, 1, 2]}");
    }

    std::vector<Ref<Bee>> Flying() const { return hive->GetComponentsInChildren<Bee>(); }

    Ref<SceneObject> hive;
};

TEST_F(Bees, CatchUpOnTheTimeAway)
{
    constexpr double SinceTheYearOne = 1e11;
    // Each case starts with one bee. 2000 seconds add three, and the 200 left over are dropped, so
    // the next takes a full 600. 400 seconds add none and leave 200 to wait. 36000 would add
    // sixty, but the hive stops at six, and a nextIn of 0 says that no more will come.
    const struct {
        double sinceLast;
        int flying;
        double nextIn;
    } cases[] = {{2000, 4, 600}, {400, 1, 200}, {-9000, 1, 600}, {36000, 6, 0}, {SinceTheYearOne, 6, 0}};

    Start(UnlockLevel);
    for (const auto& [sinceLast, flying, nextIn] : cases) {
        SCOPED_TRACE(sinceLast);
        OpenHive(1, sinceLast);
        // Stops five seconds before the next bee. The run of 2 must not bring it, and the run of 5
        // after that must. A full hive gets 9000 seconds to show that it stays at six.
        Clock::Skip(nextIn > 0 ? nextIn - 5 : 9000);
        Run(2);
        EXPECT_EQ(std::ssize(Flying()), flying);
        Run(5);
        EXPECT_EQ(std::ssize(Flying()), nextIn > 0 ? flying + 1 : flying);
        EXPECT_EQ(std::ssize(Flying()), Saved().BeesSave.Count);
    }
}

TEST_F(Bees, StayAwayUntilUnlocked)
{
    Start(UnlockLevel - 1);
    OpenHive(2, 9000);
    Run(2);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(Bees, StayInTheirBoxAndAreCollectedOnceIfThereIsRoom)
{
    Start(UnlockLevel);
    OpenHive(2, 0);
    Run(20);
    // An area 2 wide reaches 1 to each side of its middle; the rest is rounding slack.
    for (const auto& bee : Flying())
        EXPECT_LE(std::max(std::abs(bee->Object().Position().x), std::abs(bee->Object().Position().z)), 1.001f);

    std::vector<Price> claimed;
    GameEvents::ResourceClaimed.Add(this, [&](const auto& claim) { claimed = claim->PriceList.Prices(); });
    const auto bee = Flying().front();
    bee->Select();
    // A later claim would overwrite the first in the list, so it is the saved count that shows the
    // second tap took nothing: 2 - 1 = 1.
    bee->Select();
    EXPECT_EQ(claimed, (std::vector<Price>{{"Bees", 1}, {"Xp", 3}}));
    EXPECT_EQ(Saved().BeesSave.Count, 1);

    bool full = false;
    GameEvents::StorageFull.Add(this, [&] { full = true; });
    Give("Milk", 1000);
    Frames();
    Flying().front()->Select();
    Frames();
    EXPECT_TRUE(full);
    EXPECT_EQ(std::ssize(Flying()), 1);
}

} // namespace
} // namespace grellan
