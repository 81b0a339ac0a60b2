/*
 * Checks tweens by running the clock for set times and comparing values partway and at the end.
 * The fixture supplies a box to animate and a string in which callbacks leave letters, so a test
 * can tell which ones ran and in what order. Later tests ask the motion list whether a lasting
 * change is under way, and check which tweens a target owns and what happens when objects die or
 * callbacks throw.
 */
#include "host/tween/Tween.h"

#include "host/core/Run.h"
#include "host/tween/MotionList.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

class TweenTest : public HostTest {
protected:
    // Makes a callback that adds its letter to notes, with the test itself as owner.
    Callback<> Note(char letter)
    {
        return {this, [=, this] { notes += letter; }};
    }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

TEST(EaseTest, CurvesHaveTheirUsualShapes)
{
    // Each entry holds a curve, a progress and the expected result. OutQuad at 0.5 gives 1 - 0.5 *
    // 0.5 = 0.75, and OutBack and OutElastic may pass 1 on the way.
    const std::tuple<Ease, float, float> samples[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.75f, 0.8536f},
        {Ease::OutBack, 0.58f, 1.1f},     {Ease::OutExpo, 0.1f, 0.5f},        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InOutBounce, 1, 1}};
    for (const auto& [ease, progress, expected] : samples)
        EXPECT_NEAR(Eased(ease, progress), expected, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, StartsFromWhereItIsAfterTheDelayAndLoops)
{
    const Tween tween = Tween::LocalMoveX(box, 4, 1)
                            .Relative()
                            .WithEase(Ease::Linear)
                            .Delayed(0.5f)
                            .Looped(2, Loop::Yoyo)
                            .OnComplete(Note('c'));
    Run(0.25f);
    // The delay is still running, so the tween must take 10 as its start and not the 0 from when
    // it was made.
    box->SetLocalPosition({10, 0, 0});
    Run(1.5f);
    // Of 1.75 seconds, 0.5 are delay and 1 is the way out. A quarter of the way back from 14
    // leaves 13.
    EXPECT_NEAR(X(), 13, 1e-3);
    Run(0.75f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, SpeedsAndTurns)
{
    box->SetEulerAngles({0, 350, 0});
    // The target lies towards +x, at 90 degrees, and its height is ignored. The shorter way from
    // 350 is 100 degrees, which takes 1 second at this speed, so halfway is 400, or 40.
    Tween::TurnTowards(box, {5, 9, 0}, 100).SpeedBased().WithEase(Ease::Linear).OnComplete(Note('t'));
    // A speed of zero must still finish, and does so before the turn.
    Tween::Move(*box, {0, 7, 0}, 0).SpeedBased().OnComplete(Note('m'));
    Run(0.5f);
    EXPECT_NEAR(box->EulerAngles().y, 40, 0.01);
    Run(0.6f);
    EXPECT_EQ(notes, "mt");

    // A relative turn of 360 must not shrink to nothing by taking the shorter way: halfway it
    // stands at 90 + 180 = 270.
    Tween::Rotate(box, {0, 360, 0}, 1).Relative().WithEase(Ease::Linear);
    Tween::Jump(box, {2, 7, 0}, 3, 1, 1);
    Run(0.5f);
    EXPECT_NEAR(box->EulerAngles().y, 270, 0.01);
    EXPECT_NEAR(glm::distance(box->Position(), Vec3(1, 10, 0)), 0, 1e-3);
}

TEST_F(TweenTest, KillCompleteAndRewindEndInDifferentPlaces)
{
    // Halfway through, the default easing has covered three quarters, so x is 3. Killing leaves it
    // there, completing jumps to 4 and calls back, and rewinding returns to 0 in silence.
    const std::tuple<void (*)(const Tween::Target&), float, std::string> endings[] = {
        {Tween::KillAll, 3, ""}, {Tween::CompleteAll, 4, "c"}, {Tween::RewindAll, 0, ""}};
    for (const auto& [end, x, heard] : endings) {
        notes.clear();
        box->SetLocalPosition({});
        Tween::LocalMove(box, {4, 0, 0}, 1).OnComplete(Note('c'));
        Run(0.5f);
        EXPECT_TRUE(Tween::IsTweening(box));
        end(box);
        EXPECT_FALSE(Tween::IsTweening(box));
        Run(1);
        EXPECT_NEAR(X(), x, 1e-3);
        EXPECT_EQ(notes, heard);
    }
}

TEST_F(TweenTest, PunchesNeverLeaveTheObjectOutOfShape)
{
    for (int i = 0; i < 3; ++i) {
        // The next punch starts while the last one is at its peak. Starting from that 1.5 would
        // reach 2 and leave the box too large, so it must start from the resting scale of 1.
        Tween::PunchScale(box, Vec3(0.5f), 0.4f, 3);
        Run(0.1f);
        EXPECT_NEAR(box->LocalScale().x, 1.5f, 1e-3);
    }
    Run(1);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

// While one is under way, the desktop loop keeps drawing at the display's rate.
TEST_F(TweenTest, OnlyMotionsThatChangeSomethingAndEndAreOneOffChanges)
{
    // The last value says whether the motion counts after 0.2 seconds. By then the sequence is
    // past its interval of 0.1 and moving, while the delayed move still waits. The pulse has no
    // end, and callbacks change nothing by themselves.
    const std::tuple<const char*, std::function<Tween()>, bool> cases[] = {
        {"move",
         [&] {
             return Tween::Move(box, {1, 0, 0}, 1);
         },
         true},
        {"punch", [&] { return Tween::PunchScale(box, Vec3(0.5f), 1); }, true},
        {"sequence", [&] { return Tween::Sequence(box).AppendInterval(0.1f).Append(Tween::Move(box, {}, 1)); }, true},
        {"pulse", [&] { return Tween::Scale(box, 2, 1).Looped(Tween::Forever, Loop::Yoyo); }, false},
        {"callback", [&] { return Tween::After(1, Note('a')); }, false},
        {"timed callbacks", [&] { return Tween::Sequence(box).AppendInterval(1).AppendCallback(Note('a')); }, false},
        {"delayed",
         [&] {
             return Tween::Move(box, {1, 0, 0}, 1).Delayed(0.5f);
         },
         false},
    };
    for (const auto& [name, make, changes] : cases) {
        const Tween tween = make();
        Run(0.2f);
        EXPECT_EQ(PerRun<MotionList>().HasOneOffChanges(), changes) << name;
        tween.Kill();
        Frames();
    }

    Tween::Move(box, {1, 0, 0}, 1).Delayed(0.5f);
    Run(0.6f);
    EXPECT_TRUE(PerRun<MotionList>().HasOneOffChanges()) << "past its delay";
    Run(1);
    EXPECT_FALSE(PerRun<MotionList>().HasOneOffChanges()) << "at its end";
}

// A closed window's hint that goes on cycling keeps nothing from resting, and counts again once it can be seen.
TEST_F(TweenTest, NothingSwitchedOffIsAOneOffChange)
{
    const auto hint = Build("{RectTransform: {Size: 10}, Image: {}}", box);
    const auto image = hint->GetComponent<Image>();
    const std::pair<const char*, std::function<Tween()>> cases[] = {
        {"move",
         [&] {
             return Tween::LocalMove(hint, {1, 0, 0}, 1);
         }},
        {"fade", [&] { return Tween::Fade(image, 0, 1); }},
        {"value of a component", [&] { return Tween::Value(image, 0.0f, 1.0f, 1, [](float) {}); }},
        {"sequence of something else", [&] { return Tween::Sequence(this).Append(Tween::LocalMove(hint, {}, 1)); }},
    };
    // Switching off the box also switches off the hint below it. The answer must follow at once
    // when the box comes back, with no frame in between.
    for (const auto& [name, make] : cases) {
        box->SetActive(false);
        const Tween tween = make();
        Run(0.2f);
        EXPECT_FALSE(PerRun<MotionList>().HasOneOffChanges()) << name;
        box->SetActive(true);
        EXPECT_TRUE(PerRun<MotionList>().HasOneOffChanges()) << name;
        tween.Kill();
        Frames();
    }

    // This tween belongs to the test and not to an object, so the inactive box has no bearing on
    // it.
    box->SetActive(false);
    Tween::Value(this, 0.0f, 1.0f, 1, [](float) {});
    Run(0.2f);
    EXPECT_TRUE(PerRun<MotionList>().HasOneOffChanges()) << "outside the scene";
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsStepsInOrder)
{
    const Tween sequence = Tween::Sequence(box)
                               .AppendCallback(Note('a'))
                               .Append(Tween::LocalMoveX(box, 4, 1))
                               .Join(Tween::Scale(box, 2, 0.5f).OnComplete(Note('s')))
                               .AppendInterval(0.5f)
                               .Append(Tween::LocalMoveX(box, 8, 1).WithEase(Ease::Linear))
                               .AppendCallback(Note('z'))
                               .Looped(Tween::Forever);
    Run(2);
    // The second move starts at 1.5, after the first move and the interval, so it is halfway from
    // 4 to 8.
    EXPECT_NEAR(X(), 6, 1e-3);
    Run(0.75f);
    // One pass takes 2.5 seconds, so this is 0.25 into the next. The first move starts from 0
    // again and has covered 0.4375 of its 4.
    EXPECT_NEAR(X(), 1.75f, 1e-3);
    EXPECT_EQ(notes, "asza");
    sequence.Rewind();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AFadeBelongsToTheWidgetAndAnAnchoredMoveToItsObject)
{
    const auto badge = Build("{RectTransform: {Size: 10}, Image: {}, CanvasGroup: {}}");
    const auto image = badge->GetComponent<Image>();
    const auto group = badge->GetComponent<CanvasGroup>();
    Tween::Fade(image, 0, 1);
    Tween::Fade(group, 0, 1);
    Tween::AnchoredMove(RectTransform::Of(*badge), {8, 0}, 1);
    Run(0.5f);
    // The fade belongs to the image, so this stops it at a quarter, while the group's fade runs on
    // to 0. The anchored move belongs to the object and is completed by the next line.
    Tween::KillAll(image);
    Tween::CompleteAll(badge);
    EXPECT_EQ(RectTransform::Of(*badge).AnchoredPosition(), Vec2(8, 0));
    Run(0.5f);
    EXPECT_NEAR(image->Alpha(), 0.25f, 1e-3);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(TweenTest, NothingRunsForTheDeadAndCallbacksMayDoAnything)
{
    const auto owner = SceneObject::Create("Owner"), victim = SceneObject::Create("Victim");
    Tween::After(0.1f, {this, [&] { victim->DestroyNow(); }});
    Tween::After(0.1f, {this, [] { throw Error("oops"); }});
    // This ends at the same moment the victim is destroyed by the callback made earlier, so no 'v'
    // may be heard.
    Tween::Scale(victim, 2, 0.1f).OnComplete(Note('v'));
    // The callback's owner dies before the first frame, and that stops the whole tween: not one
    // 'o' is noted.
    Tween::Value(this, 0.0f, 1.0f, 1, [&](float) { notes += 'o'; }).OnComplete({owner, [] {}});
    // The sequence completes itself from inside its own first callback, skipping the 5 seconds,
    // and must report its end just once.
    Tween::Sequence(box)
        .AppendCallback({this, [&] { Tween::CompleteAll(box); }})
        .AppendInterval(5)
        .OnComplete(Note('s'));
    owner->DestroyNow();
    Run(1);
    EXPECT_EQ(notes, "s");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops"));
}

} // namespace
} // namespace grellan
