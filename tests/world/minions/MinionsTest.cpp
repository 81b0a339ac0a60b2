/*
 * Checks what hired minions do by themselves in the town: earning coins, chatting, walking, and
 * being counted and named. Time passes through the driver's waits and restarts, and the results
 * are read from the minions and their saves. Where a test needs a walk for itself, it listens for
 * the end of the move or stops the minion's own plans first.
 */
#include "framework/GameEvents.h"
#include "framework/time/TimeManager.h"
#include "host/navigation/NavObstacle.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridManager.h"
#include "world/minions/MinionChat.h"
#include "world/minions/MinionMovement.h"
#include "world/minions/MinionTest.h"

#include <set>

namespace grellan {

namespace {

class Minions : public MinionTest {
protected:
    static Vec2 PlaceOf(const Minion& minion) { return {minion.Object().Position().x, minion.Object().Position().z}; }

    // Stands the first minion on open ground in the middle of the screen, and taps it.
    void TapMinion()
    {
        Hired(0).MinionMovement->RotateToCamera();
        Play("look Minion/Figure\ntap Minion/Feelers");
    }
};

TEST_F(Minions, CoinsForTimeAwayGoOnceToThoseWhoWereThere)
{
    // The shipped rule is 2 coins in 240 seconds, up to 60.
    Hire(1);
    // 1000 seconds hold four full spans of 240, so 4 * 2 = 8 coins. The second minion is hired
    // after that and gets nothing for the time. Setting the same data again must not pay the first
    // one twice.
    Play("restart 1000");
    Hire(1);
    Hired(0).SetData(Hired(0).Save);
    EXPECT_EQ(Hired(0).Save->Coins, 8);
    EXPECT_EQ(Hired(1).Save->Coins, 0);

    Hired(1).Save->TimeToCoins = 0.5f;
    Play("wait 1");
    EXPECT_EQ(Hired(1).Save->Coins, 2);

    // A day would make 360 * 2 = 720 coins, so this reaches the cap.
    Play("restart 86400");
    EXPECT_EQ(Hired(0).Save->Coins, 60);
}

TEST_F(Minions, ATapCollectsTheCoinsAndOnlyThenSelects)
{
    Hire(1);
    Play("wait 1.1\nrestart 1000\nwait 0.5");
    int selections = 0;
    GameEvents::MinionSelected.Add(this, [&] { ++selections; });
    const int before = Held("Coin");
    const auto coin = Hired(0).Object().Find("Coin");
    EXPECT_TRUE(coin->IsActive());

    TapMinion();
    // Gives the coins time to arrive before they are counted.
    Play("wait 3");
    EXPECT_EQ(Held("Coin"), before + 8);
    EXPECT_FALSE(coin->IsActive());
    EXPECT_EQ(selections, 0);

    TapMinion();
    EXPECT_EQ(selections, 1);
}

TEST_F(Minions, SayOneThingAtATime)
{
    Hire(1);
    auto& chat = *Hired(0).MinionChat;
    chat.ShowChat("First");
    Play("wait 2");
    // Comes while the first text is still up. At 3 seconds that text must still be there, and at
    // 5.1 it must be gone, so the second call neither replaces nor prolongs it.
    chat.ShowChat("Second");
    Play("wait 1\nexpect screen.texts has First\nwait 2.1\nexpect screen.texts lacks First");
    chat.ShowChat("Third");
    Play("wait 1\nexpect screen.texts has Third");
}

TEST_F(Minions, WanderAroundObstaclesAndNeverThrough)
{
    Hire(6);
    const auto obstacles = Scene::Root().GetComponentsInChildren<NavObstacle>();
    std::set<std::pair<int, int>> visited;
    for (int step = 0; step < 300; ++step) {
        Play("wait 0.2");
        for (const auto& minion : Manager().Minions()) {
            const Vec2 place = PlaceOf(*minion);
            // Cuts the place down to whole units, so the set counts patches of ground. More than
            // 60 of them in 60 seconds shows that the minions really walk about.
            visited.emplace(place.x, place.y);
            for (const auto& obstacle : obstacles)
                ASSERT_FALSE(obstacle->WorldRect().Contains(place)) << obstacle->Object().Path();
        }
    }
    EXPECT_GT(visited.size(), 60U);
    EXPECT_LT(glm::distance(Hired(0).Save->Position, Hired(0).Object().Position()), 1.5f);
}

TEST_F(Minions, ComeToLookAtClearedLand)
{
    Hire(1);
    const auto blocker = Scene::Root().Find("Blockers/Thicket_01")->GetComponent<Blocker>();
    // Read before the blocker is removed, while its obstacle is certainly still there.
    const Rect land = blocker->GetComponent<NavObstacle>()->WorldRect();
    std::optional<Vec2> arrival;
    // Has to listen before the removal, which is what sends the minion off.
    Hired(0).MinionMovement->MoveCompleted.Add(this, [&] { arrival = PlaceOf(Hired(0)); });
    blocker->Remove();
    for (int second = 0; second < 40 && !arrival; ++second)
        Play("wait 1");
    ASSERT_TRUE(arrival);
    // It aims for up to a step beside a tile.
    EXPECT_TRUE((Rect{land.min - 0.8f, land.max + 0.8f}.Contains(*arrival)));
}

TEST_F(Minions, AreTeleportedOnlyWhenHeldUpTwiceRunning)
{
    Hire(1);
    auto& movement = *Hired(0).MinionMovement;
    // It goes only where it is sent.
    App::Time().CancelAllDelayedCalls();
    // Such a long idle time, with the delayed calls cancelled, keeps it from setting off by
    // itself.
    movement.IdleDuration = {1000, 1000};
    // Returns where the minion stands once it is idle again, or after 40 seconds at the latest.
    const auto sendTo = [&](Vec3 place) {
        movement.GoToGridTile(*App::GridManager().GetGridTile(glm::round(place)));
        for (int second = 0; second < 40 && Hired(0).Decision != MinionDecision::Idle; ++second)
            Play("wait 1");
        return Hired(0).Object().Position();
    };
    const Vec3 home = Hired(0).Object().Position();
    // Walks that succeed must not count towards a teleport, however many there are.
    for (int walk = 0; walk < 4; ++walk)
        EXPECT_LT(glm::distance(sendTo(home), home), 2.5f);

    const Vec3 unreachable = Manager().GetMinionLairSpawnPosition();
    // The first try ends beside the lair, near the goal but held up. Only the second, straight
    // after it, moves the minion more than 1 away from that spot.
    const Vec3 wall = sendTo(unreachable);
    EXPECT_LT(glm::distance(wall, unreachable), 2.5f);
    EXPECT_GT(glm::distance(sendTo(unreachable), wall), 1);
}

TEST_F(Minions, AreLimitedByLevelAndNamedApart)
{
    EXPECT_EQ(Manager().GetMaxMinionCount(), 3);
    // Moving this one unlock above level 12 takes the limit from 3 straight to 1.
    App::Definitions().GetDefinitions().MinionUnlocks[1].LevelUnlockAt = 13;
    EXPECT_EQ(Manager().GetMaxMinionCount(), 1);

    Hire(3);
    EXPECT_EQ(Manager().GetMinionsForAction().size(), 3U);
    // Makes 15 in all, of which at most 12 are given out for action.
    Hire(12);
    EXPECT_EQ(Manager().GetMinionsForAction().size(), 12U);
    std::set<std::string> names;
    for (const auto& minion : Manager().Minions())
        names.insert(minion->Save->Name);
    EXPECT_EQ(names.size(), 15U);

    // The 15 before used up the default names, so the sixteenth causes the warning.
    Hire(1);
    EXPECT_THAT(TakeWarnings(), testing::Contains("All default names used, ignoring rules!"));
}

} // namespace

} // namespace grellan
