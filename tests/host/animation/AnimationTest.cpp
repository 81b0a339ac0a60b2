/*
 * Drives small scenes through animation clips written as text and checks the poses after measured
 * stretches of time. Most tests build a puppet whose Animator moves one child, Body, and compare
 * its height with the resting 5. The last one uses an AnimationGraph, whose clips start one
 * another through events. Expected numbers follow from the key times, so changing a clip's text or
 * a Run length changes them too.
 */
#include "host/animation/AnimationGraph.h"
#include "host/animation/Animator.h"
#include "host/widgets/Image.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

class AnimationTest : public HostTest {
protected:
    // Builds the puppet and remembers its Body, so Height can be used only after this call. A
    // later call points body at the new puppet. The clips go inside the braces of Clips, the
    // settings beside it.
    Ref<Animator> Puppet(const std::string& clips, const std::string& settings = "")
    {
        const auto puppet = Build(fmt::format("Animator: {{Clips: {{{}}}, {}}}\n"
                                              "/Body: {{Position: [0, 5, 0], Scale: 2, Image: {{}}}}",
                                              clips, settings));
        body = puppet->Find("Body");
        return puppet->GetComponent<Animator>();
    }
    float Height() const { return body->LocalPosition().y; }

    Ref<SceneObject> body;
};

TEST_F(AnimationTest, ClipsPlayOnTopOfTheRestPoseAndATriggerInterrupts)
{
    const auto animator = Puppet("Idle: {Loop: true, Length: 2, Body.Y Linear: [0, 1, 0], 'Hat?.Y': 1},"
                                 "Click: {Body.Scale: {0: 1, 0.5 Linear: 3}, Body.Alpha: 0.5, Blend: 0.2, Next: Idle}");
    // Idle takes 2 s, so 2.5 s is 0.5 s into its second round: halfway from 0 to 1, added to the
    // resting 5.
    Run(2.5f);
    EXPECT_NEAR(Height(), 5.5f, 1e-3);

    animator->SetTrigger("Unknown");
    animator->SetTrigger("Click");
    Run(0.1f);
    // Half of the 0.2 s blend has passed, so half of Idle's 0.5 is left: 5 + 0.25.
    EXPECT_NEAR(Height(), 5.25f, 1e-3);
    Run(0.15f);
    EXPECT_EQ(Height(), 5);
    // Click is now 0.25 s in, halfway from 1 to 3. The factor 2 multiplies the resting scale of 2.
    EXPECT_NEAR(body->LocalScale().x, 4, 1e-3);
    EXPECT_EQ(body->GetComponent<Image>()->Alpha(), 0.5f);

    Run(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Click ended at 0.5 s and Next led to Idle, which sets neither scale nor alpha, so both are
    // back at rest.
    EXPECT_EQ(body->LocalScale(), Vec3(2));
    EXPECT_EQ(body->GetComponent<Image>()->Alpha(), 1);
    body->SetLocalPosition({0, 20, 0});
    Frames();
    // A move from outside becomes the new rest pose. Idle adds between 0 and 1 to it, hence the
    // wide tolerance around 20.5.
    EXPECT_NEAR(Height(), 20.5f, 0.5f);
}

TEST_F(AnimationTest, BoolsOutlastBeingSwitchedOffButStatesDoNot)
{
    const auto animator = Puppet("Hidden: {Body.Active: false, On: {IsActive: Shown}},"
                                 "Shown: {On: {not IsActive: Hidden}}, Rise: {Body.Y Linear: [0, 1]}");
    for (const bool shown : {false, true, false, true}) {
        animator->SetBool("IsActive", shown);
        Frames();
        EXPECT_EQ(body->IsActive(), shown);
    }

    animator->Play("Rise");
    Run(0.25f);
    animator->SetEnabled(false);
    Run(1);
    animator->SetEnabled(true);
    Run(0.25f);
    // The second spent disabled does not count: 0.25 s before and 0.25 s after make 0.5 s of Rise.
    EXPECT_NEAR(Height(), 5.5f, 1e-3);

    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    Frames();
    // Switching the object off drops Rise and its offset, but IsActive is still true from the loop
    // above and leads to Shown again.
    EXPECT_EQ(animator->CurrentState(), "Shown");
    EXPECT_EQ(Height(), 5);
}

TEST_F(AnimationTest, CopiesWithARandomPhaseAreOutOfStep)
{
    const auto copy = Instantiate(Puppet("Idle: {Loop: true, Body.Y Linear: [0, 1]}", "RandomPhase: true"));
    Frames();
    EXPECT_GT(std::abs(Height() - copy->Object().Find("Body")->LocalPosition().y), 0.1f);
}

TEST_F(AnimationTest, MistakesAreNamedOnce)
{
    const std::pair<std::string, std::string> mistakes[] = {{"A: {Body.Hight: 1}", "Body.Hight"},
                                                            {"A: {Next: B}", "no clip \"B\""},
                                                            {"A: {Position: [0, 1, 0]}", "[x, y, z]"},
                                                            {"A: {Y: {1: 0, 0.5: 1}}", "order"}};
    // These faults lie in the clip text itself, so building the puppet already fails.
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Puppet(mistake.first); }, FailsWith(mistake.second));

    Puppet("A: {Tail.Y: 1}");
    Frames(3);
    // A missing object is reported while the clip plays, once for all three frames.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no \"Tail\"")));
}

TEST_F(AnimationTest, AGraphChainsItsClipsByEventsAndKeepsWhatTheyLeave)
{
    const auto screen = Build(R"(
AnimationGraph:
  Clips:
    Arrive: {Trigger: Anim1, Witch.X: {0: -9, 1: 3}, Send: {0.5: Speak}, Next: Rise}
    Speak: {Bubble.Active: true, Send: {1: Done}}
    Rise: {Witch.Y: {0: 0, 0.2: 2}}
/Witch:
/Bubble: {Active: false}
)");
    const auto hidden = Instantiate(screen);
    // Inactive during the broadcast, the copy misses the trigger for good, even though it is
    // switched on right after.
    hidden->SetActive(false);
    int completions = 0;
    screen->GetComponent<AnimationGraph>()->Listen("Done", {this, [&] { ++completions; }});

    AnimationGraph::Broadcast("Anim1");
    hidden->SetActive(true);
    Run(1.4f);
    // Speak starts 0.5 s into Arrive and sends Done 1 s later, so Done is due at 1.5 s: not yet at
    // 1.4, once by 2.4.
    EXPECT_EQ(completions, 0);
    Run(1);
    EXPECT_EQ(completions, 1);
    // X stays at the 3 that Arrive left while Rise, from 1 s to 1.2 s, lifts Y to 2.
    EXPECT_EQ(screen->Find("Witch")->LocalPosition(), Vec3(3, 2, 0));
    EXPECT_TRUE(screen->Find("Bubble")->IsActive());
    EXPECT_FALSE(hidden->Find("Bubble")->IsActive());
}

} // namespace
} // namespace grellan
