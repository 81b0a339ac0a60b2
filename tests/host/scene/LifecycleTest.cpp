/*
 * Checks when components are called, how a frame copes with errors and destruction in the middle
 * of it, and how poses pass from parent to child. A component that writes each call into a diary
 * turns the order of calls into one string, which the tests compare whole.
 */
#include "support/HostTest.h"

namespace grellan {
namespace {

class Diarist : public Component {
    CLASS(Diarist, Component);

public:
    // Shared, so that a test holding a copy can still read it after the component is destroyed.
    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
    std::function<void()> everyTick = [] {};

private:
    void OnCreated() override { *diary += "created "; }
    void OnActivated() override { *diary += "on "; }
    void OnStarted() override { *diary += "started "; }
    void OnDeactivated() override { *diary += "off "; }
    void OnDestroyed() override { *diary += "destroyed "; }
    void Tick() override
    {
        *diary += "tick ";
        // Runs after the entry is written, so a tick that throws is still on record.
        everyTick();
    }
};

using LifecycleTest = HostTest;

TEST_F(LifecycleTest, CallsFollowActivityAndDestructionWaitsForTheFrame)
{
    const auto parent = Build("Active: false\n/Child:");
    const auto diarist = parent->Child(0).AddComponent<Diarist>();
    const auto diary = diarist->diary;
    Frames();
    EXPECT_EQ(*diary, "");

    parent->SetActive(true);
    Frames();
    diarist->SetEnabled(false);
    Frames();
    diarist->SetEnabled(true);
    parent->Destroy();
    EXPECT_TRUE(diarist);
    Frames(2);
    // Being enabled again gives a second "on" but no second "started". Destroy leaves the object
    // one more tick before "off" and "destroyed".
    EXPECT_EQ(*diary, "created on started tick off on tick off destroyed ");
    EXPECT_FALSE(diarist);
    EXPECT_THAT([&] { diarist->SetEnabled(true); }, FailsWith("destroyed"));
}

TEST_F(LifecycleTest, AFrameSurvivesWhatItsComponentsDo)
{
    const auto make = [] { return SceneObject::Create("Diarist")->AddComponent<Diarist>(); };
    const auto thrower = make(), wrecker = make(), victim = make(), bystander = make();
    const auto victimsDiary = victim->diary;
    thrower->everyTick = [] { throw Error("oops"); };
    wrecker->everyTick = [&] {
        victim->Object().DestroyNow();
        wrecker->Object().DestroyNow();
    };
    Frames(2);
    // The wrecker was made before the victim and ticks first, so the victim has started but gets
    // no tick.
    EXPECT_EQ(*victimsDiary, "created on started off destroyed ");
    EXPECT_EQ(*bystander->diary, "created on started tick tick ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops", "oops"));
}

TEST_F(LifecycleTest, PosesComposeClockwiseAndSurviveANewParent)
{
    const auto rig = Build("{Position: [10, 0, 0], Rotation: [0, 90, 0], Scale: 2, /Arm: {Position: [0, 0, 1]}}");
    const auto arm = rig->Find("Arm");
    // The arm's offset of 1 along z is doubled by the scale and turned to +x by the 90 degrees,
    // giving 10 + 2 = 12.
    EXPECT_NEAR(glm::distance(arm->Position(), Vec3(12, 0, 0)), 0, 1e-5);

    const auto version = arm->PoseVersion();
    rig->SetLocalPosition({20, 0, 0});
    EXPECT_NE(arm->PoseVersion(), version);
    // Leaving the parent keeps the pose in the world, so the local values take over position 22,
    // the turn and the scale.
    arm->SetParent({});
    EXPECT_NEAR(glm::distance(arm->LocalPosition(), Vec3(22, 0, 0)), 0, 1e-5);
    EXPECT_EQ(arm->EulerAngles(), Vec3(0, 90, 0));
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_NEAR(glm::distance(ToEuler(FromEuler({30, 200, -45})), Vec3(30, 200, 315)), 0, 1e-3);
}

} // namespace
} // namespace grellan
