#include "host/core/Routine.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

using RoutineTest = HostTest;

Task<int> Bake(int cakes)
{
    co_await WaitSeconds(0.5);
    if (cakes < 0)
        throw Error("burnt");
    co_return cakes;
}

Routine BakeForever(int* total, int batch)
{
    while (true) {
        *total += co_await Bake(batch);
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RunsUntilStoppedOrOrphaned)
{
    int stopped = 0, orphaned = 0;
    auto owner = std::make_unique<Tracked>();
    const RoutineHandle handle = StartRoutine(this, BakeForever(&stopped, 1));
    StartRoutine(owner.get(), BakeForever(&orphaned, 10));
    Run(1.2f);
    EXPECT_TRUE(handle.IsRunning());

    handle.Stop();
    owner.reset();
    Run(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(orphaned, 20);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine)
{
    int total = 0;
    StartRoutine(this, BakeForever(&total, -1));
    StartRoutine(this, BakeForever(&total, 1));
    Run(1.2f);
    EXPECT_EQ(total, 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("burnt"));
}

} // namespace
} // namespace grellan
