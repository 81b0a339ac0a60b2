#include "host/core/Random.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavObstacle.h"
#include "host/navigation/NavSurface.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

class NavigationTest : public HostTest {
protected:
    Ref<SceneObject> Block(Vec3 position, Vec2 size, float yaw = 0)
    {
        const auto object = SceneObject::Create("Block");
        object->SetPosition(position);
        object->SetEulerAngles({0, yaw, 0});
        obstacles.push_back(object->AddComponent<NavObstacle>());
        obstacles.back()->Size = size;
        return object;
    }

    void WalkFor(float seconds)
    {
        for (float time = 0; time < seconds; time += FrameTime) {
            Frames();
            for (const auto& obstacle : obstacles)
                ASSERT_FALSE(obstacle && obstacle->WorldRect().Contains({Place().x, Place().z}));
        }
    }

    Vec3 Place() const { return agent->Object().Position(); }
    float DistanceTo(Vec3 point) const { return glm::distance(Place(), point); }

    Ref<NavSurface> surface = Build("{Position: [15.5, 0, 15.5], NavSurface: {Size: 30}}")->GetComponent<NavSurface>();
    Ref<NavAgent> agent = Build("{Position: [2, 0, 10], NavAgent: {Speed: 5}}")->GetComponent<NavAgent>();
    std::vector<Ref<NavObstacle>> obstacles;
};

TEST_F(NavigationTest, AnAgentWaitsAtAWallAndGoesOnWhenAGapOpens)
{
    Block({10, 0, 10.5f}, {20, 1}, 90);
    const auto gate = Block({10, 0, 21}, {1, 1});
    Block({10, 0, 26}, {1, 9});
    agent->SetDestination({20, 0, 10});
    WalkFor(4);
    EXPECT_LT(Place().x, 9.5f);

    gate->DestroyNow();
    NavSurface::Refresh();
    WalkFor(10);
    EXPECT_NEAR(DistanceTo({20, 0, 10}), 0, 1e-3);
}

TEST_F(NavigationTest, AnAgentStopsResumesAvoidsANewObstacleAndWarps)
{
    agent->SetDestination({28, 0, 10});
    WalkFor(1);
    agent->Stop();
    Frames(30);
    EXPECT_NEAR(DistanceTo({7, 0, 10}), 0, 0.2);
    EXPECT_NEAR(agent->Object().EulerAngles().y, 90, 1);

    agent->Resume();
    Block({15, 0, 10}, {3, 3});
    WalkFor(6);
    EXPECT_NEAR(DistanceTo({28, 0, 10}), 0, 1e-3);

    agent->Warp({16, 0, 10});
    WalkFor(0.5f);
    EXPECT_NEAR(DistanceTo({16.75f, 0, 10}), 0, 1e-3);
    EXPECT_FALSE(surface->NearestPoint({15, 0, 10}, 1));
}

TEST_F(NavigationTest, InACrowdedTownPathsReachEveryFreeTileAndCrossNoTakenOne)
{
    // Every fourth row and column is a street, so whatever lies beside one can be reached.
    std::vector<Vec3> reachable;
    for (int x = 1; x <= 30; ++x) {
        for (int z = 1; z <= 30; ++z) {
            if (x % 4 != 1 && z % 4 != 1 && Random::Chance(0.6f))
                Block({x, 0, z}, {1, 1});
            else if (x % 4 != 3 || z % 4 != 3)
                reachable.emplace_back(x, 0, z);
        }
    }
    std::vector<Rect> taken;
    for (const auto& obstacle : obstacles)
        taken.push_back(obstacle->WorldRect());

    for (const Vec3 goal : reachable) {
        const auto path = surface->FindPath({13, 0, 13}, goal);
        ASSERT_FALSE(path.empty());
        ASSERT_NEAR(glm::distance(path.back(), goal), 0, 1e-3) << goal.x << ", " << goal.z;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec3 middle = (path[i - 1] + path[i]) * 0.5f;
            ASSERT_TRUE(std::ranges::none_of(taken, [&](Rect rect) { return rect.Contains({middle.x, middle.z}); }));
        }
    }
}

} // namespace
} // namespace grellan
