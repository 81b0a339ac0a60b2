#include "host/physics/Physics.h"

#include "support/HostTest.h"

namespace grellan {
namespace {

using PhysicsTest = HostTest;

TEST_F(PhysicsTest, RaysKeepTheNearestHitsOfTheWantedKind)
{
    const auto world = Build(R"(
/Far: {Position: [0, 0, 30], BoxCollider: {}}
/Turned: {Position: [0, 0, 10], Rotation: [0, 90, 0], Scale: 2, BoxCollider: {Size: [3, 1, 1]}}
/Behind: {Position: [0, 0, -5], BoxCollider: {}}
/Around: {BoxCollider: {Size: 2}}
/Beside: {Position: [0.6, 0, 3], BoxCollider: {}, SphereCollider: {}}
/Off: {Active: false, Position: [0, 0, 2], BoxCollider: {}}
/Volume: {Position: [0, 0, 3], BoxCollider: {IsTrigger: true}}
/Minion: {Layer: Minion, RigidBody: {}, /Head: {SphereCollider: {Center: [0, 0, 5], Radius: 1}}}
)");
    const auto cast = [](std::size_t room, float length, LayerMask layers, TriggerMode triggers) {
        std::vector<RayHit> hits(room);
        hits.resize(Physics::RayCast({.direction = {0, 0, 2}}, hits, length, layers, triggers));
        std::string names;
        for (const RayHit& hit : hits)
            names += fmt::format("{} {:.1f};", (hit.body ? hit.body->Object() : hit.collider->Object()).Name(),
                                 hit.distance);
        return names;
    };
    EXPECT_EQ(cast(8, 500, {}, TriggerMode::Hit), "Volume 2.5;Minion 4.0;Turned 7.0;Far 29.5;");
    EXPECT_EQ(cast(2, 500, {}, TriggerMode::Ignore), "Minion 4.0;Turned 7.0;");
    EXPECT_EQ(cast(8, 20, LayerMask::Of({"Default"}), TriggerMode::Ignore), "Turned 7.0;");
    EXPECT_EQ(Physics::RayCast({}, 500)->normal, Vec3(0, 0, -1));
    EXPECT_NEAR(world->Find("Turned")->GetComponent<Collider>()->WorldBounds().max.z, 13, 1e-4);
}

class Visitor : public Component, public IVolumeListener {
    CLASS(Visitor, Component);

public:
    std::string diary;
    void OnVolumeEntered(Ref<Collider> volume) override { diary += "+" + volume->Object().Name(); }
    void OnVolumeExited(Ref<Collider> volume) override { diary += "-" + (volume ? volume->Object().Name() : "?"); }
};

TEST_F(PhysicsTest, ABodyHearsOnceOfEachVolumeItEntersAndLeaves)
{
    const auto world = Build(R"(
/Well: {Position: [3, 0, 0], Rotation: [0, 45, 0], BoxCollider: {IsTrigger: true}}
/Pond: {Position: [6, 0, 0], SphereCollider: {IsTrigger: true}}
/Wall: {BoxCollider: {}}
/Bucket: {Active: false, RigidBody: {}, BoxCollider: {IsTrigger: true}}
)");
    const auto bucket = world->Find("Bucket");
    const auto visitor = bucket->AddComponent<Visitor>();
    bucket->SetActive(true);
    for (const Vec3 place : {Vec3(0), {1.9f, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5.1f, 0, 0}}) {
        bucket->SetPosition(place);
        Frames(2);
        visitor->diary += '.';
    }
    world->Find("Pond")->Destroy();
    Frames(3);
    EXPECT_EQ(visitor->diary, ".+Well..-Well.+Pond.-?");
}

} // namespace
} // namespace grellan
