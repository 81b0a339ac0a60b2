#include "drive/ShownWidgets.h"
#include "drive/Targets.h"
#include "drive/TutorialFollower.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/ISelectable.h"
#include "framework/scene/VisualElement.h"
#include "framework/text/ParseUtils.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/platform/DesktopLoop.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "host/widgets/Text.h"
#include "host/widgets/Widgets.h"
#include "support/GameTest.h"
#include "support/Sight.h"
#include "tutorial/elements/TutorialArrow.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {
namespace {

// The shipped rows, played by newcomers.
class Newcomer : public GameTest {
protected:
    static constexpr int MostGestures = 120;

    explicit Newcomer(Int2 screenSize = {540, 960})
    {
        driver.Options().tutorial = true;
        driver.Options().host.screenSize = screenSize;
        driver.Start();
    }
    void TearDown() override { EXPECT_THAT(TakeWarnings(), testing::IsEmpty()); }

    static bool HasEnded() { return Contains(App::CurrentSaveData().TutorialSave.EnabledGroups, "Orders"); }

    void FollowUntil(const std::function<bool()>& done)
    {
        for (int gestures = 0; !done(); ++gestures) {
            if (gestures == MostGestures || (follower.Follow(1) == 0 && !done()))
                throw Error("The tutorial is stuck at {}",
                            ParseUtils::GetCommaStringFromList(App::CurrentSaveData().TutorialSave.EnabledGroups));
        }
    }
    // Raises the player one level through the level-up window.
    void ClaimNextLevel()
    {
        GameEvents::OpenDefaultWindow();
        App::Resources().AddResource("Xp", App::Player().GetMaxXp() - App::Player().GetCurrentXp(), true);
        Play("wait 3 \n tap LevelUp/ButtonCollect \n wait 0.5");
    }

    TutorialFollower follower{driver};
};

// Newcomers who do not all behave.
class LessonsTest : public Newcomer, public testing::WithParamInterface<int> {
protected:
    // More than the longest run of gestures that saves nothing, which is the comic's.
    static constexpr int Stride = 6;

    // Strays after every few gestures. The parameter shifts where, so that each step has its turn.
    void FollowAndStray(const std::function<void()>& stray)
    {
        int gestures = GetParam();
        FollowUntil([&] {
            if (!HasEnded() && ++gestures % Stride == 0)
                stray();
            return HasEnded();
        });
        // Whatever came between, the town is left free to move.
        Play("backout");
    }
};

// What a player sees of the arrows, at each size of screen.
class ArrowsTest : public Newcomer, public testing::WithParamInterface<Int2> {
protected:
    static constexpr double Patience = 25;
    static constexpr double BobSeconds = 0.9;
    static constexpr float RestingUnits = 1, RestingScale = 0.01f;
    // More than a drag and its two waits.
    static constexpr double HandLoopSeconds = 4;
    static constexpr std::string_view Suffix = "_Arrow";

    ArrowsTest() : Newcomer(GetParam()) {}

    // Does what is shown until nothing more is, and looks hard at every arrow and hand before following it.
    void FollowWatchingArrows()
    {
        for (int gestures = 0; gestures < MostGestures && follower.Await(Patience); ++gestures) {
            ExpectOneArrowOnItsTarget();
            ExpectTheHandToRestClearOfTexts();
            follower.Step();
        }
    }

    // Through a whole bob, a tap on the tip must land on what the arrow points at.
    void ExpectOneArrowOnItsTarget()
    {
        std::vector<Ref<TutorialArrow>> arrows;
        std::string names;
        for (const auto& arrow : Scene::Root().GetComponentsInChildren<TutorialArrow>()) {
            if (arrow->Object().Name().ends_with(Suffix) && ShownWidgets::PointOf(arrow->Object())) {
                arrows.push_back(arrow);
                names += arrow->Object().Name() + " ";
            }
        }
        ASSERT_LE(arrows.size(), 1u) << names;
        if (arrows.empty())
            return;
        const auto arrow = arrows.front();
        const std::string name = arrow->Object().Name();
        const auto target = VisualElement::Get(name.substr(0, name.size() - Suffix.size()));
        ASSERT_TRUE(target) << name;
        for (double seconds = 0; seconds < BobSeconds && arrow; seconds += Driver::FrameTime) {
            if (!LandsOn(arrow->ShownTip(), target->Object()))
                return ADD_FAILURE() << "A tap on the tip of " << name << " misses it, " << seconds << " s in";
            if (IsAtRest(*arrow) && !ExpectClearOfTexts(arrow->Object()))
                return;
            driver.Frames();
        }
    }

    // Where its tip rests, before it taps deeper into its target.
    static bool IsAtRest(const TutorialArrow& arrow, std::string_view picture = "Pointer")
    {
        const auto shown = arrow.Object().Find(picture);
        return shown && glm::length(shown->LocalPosition()) < RestingUnits &&
               glm::distance(shown->LocalScale(), Vec3(1)) < RestingScale;
    }

    // The hand goes over whatever lies on its way, but where it waits it leaves the words to be read.
    void ExpectTheHandToRestClearOfTexts()
    {
        const auto hands = Scene::Root().GetComponentsInChildren<TutorialArrow>();
        const auto hand = std::ranges::find_if(hands, [](const auto& one) { return one->ShownStroke().has_value(); });
        if (hand == hands.end())
            return;
        // An end counts once the hand has been seen resting there, not while it swells on its way in or out.
        bool seenAtStart = false, seenAtEnd = false;
        const auto shown = [&] { return *hand && (*hand)->ShownStroke(); };
        for (double seconds = 0; seconds < HandLoopSeconds && shown() && !(seenAtStart && seenAtEnd);
             seconds += Driver::FrameTime) {
            const auto& stroke = *(*hand)->ShownStroke();
            const Vec2 tip = (*hand)->ShownTip();
            const bool start = glm::distance(tip, stroke.From) < Sight::Touch;
            const bool end = glm::distance(tip, stroke.To) < Sight::Touch;
            // Pressing and lifting, it swells and fades.
            if ((start || end) && IsAtRest(**hand, "Hand")) {
                if (!ExpectClearOfTexts((*hand)->Object()))
                    return;
                seenAtStart |= start;
                seenAtEnd |= end;
            }
            driver.Frames();
        }
        if (shown()) {
            EXPECT_TRUE(seenAtStart) << "The hand never rests at its start";
            EXPECT_TRUE(seenAtEnd) << "The hand never rests at its end";
        }
    }

    // No text of the screen or of the town that can be read lies under what is seen of an arrow, other than its own
    // words.
    static bool ExpectClearOfTexts(const SceneObject& arrow)
    {
        const auto drawn = Widgets::InPaintOrder();
        bool clear = true;
        const auto isOfArrow = [&](const Sighting& seen) { return seen.Graphic->Object().IsWithin(arrow); };
        for (auto below = drawn.begin(); below != drawn.end(); ++below) {
            const auto* text = dynamic_cast<const Text*>(below->Graphic.Get());
            if (!text || text->ShownText().empty() || isOfArrow(*below))
                continue;
            // Under a window, it is not read.
            const auto hides = [&](const Sighting& over) {
                return !isOfArrow(over) && over.Alpha >= Sight::SeeThrough && Sight::Covers(over, *below);
            };
            if (std::any_of(below + 1, drawn.end(), hides))
                continue;
            for (auto above = below + 1; above != drawn.end(); ++above) {
                if (isOfArrow(*above) && above->Alpha >= Sight::SeeThrough && Sight::Meet(*below, *above)) {
                    ADD_FAILURE() << above->Graphic->Object().Path() << " lies over \"" << text->ShownText() << "\" of "
                                  << text->Object().Path() << " at " << Screen::Width() << "x" << Screen::Height();
                    clear = false;
                    break;
                }
            }
        }
        return clear;
    }

    // Whatever is on top takes a tap: the canvases, then the town.
    static bool LandsOn(Vec2 point, const SceneObject& target)
    {
        if (const auto widget = Widgets::TopmostAt(point))
            return widget->IsWithin(target);
        if (ShownWidgets::IsOnCanvas(target))
            return false;
        const Ray ray = Camera::Main()->ScreenPointToRay(point);
        RayCastHelperSmall::RayCast(ray.origin, ray.direction, RayCastHelperSmall::Reach, {"Default", "Minion"},
                                    TriggerMode::Ignore);
        const auto hits = RayCastHelperSmall::HitList();
        if (hits.empty())
            return false;
        const auto& hit = hits.front().collider->Object();
        const auto selectable = target.GetComponentInParent<ISelectable>();
        return hit.IsWithin(target) || (selectable && hit.GetComponentInParent<ISelectable>() == selectable);
    }
};

TEST_P(LessonsTest, PickUpAgainAfterARestart)
{
    FollowAndStray([&] { driver.Restart(GetParam() % 2 ? 3600 : 0); });
}

TEST_P(LessonsTest, LeadBackAPlayerWhoTurnsAway)
{
    FollowAndStray([&] {
        Play("drag 500,420 420,380 \n tap 270,940 \n wait 1");
        if (!HasEnded() && !Targets::FindAll("ButtonClose").empty())
            Play("tap ButtonClose");
    });
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LessonsTest, testing::Range(0, 6));

TEST_F(LessonsTest, BeginUnderARisingRainbow)
{
    const auto rainbow = Scene::Root().Find("Rainbow");
    const float fullSize = rainbow->LocalScale().y;
    float smallest = fullSize;
    TutorialEvents::PopupCloseComplete("InteractiveComicBook3D");
    for (int frame = 0; frame < 120; ++frame) {
        driver.Frames();
        smallest = std::min(smallest, rainbow->LocalScale().y);
    }
    EXPECT_LT(smallest, fullSize / 10);
    EXPECT_FLOAT_EQ(rainbow->LocalScale().y, fullSize);
}

TEST_F(LessonsTest, MakeUpForSpentGoods)
{
    FollowUntil([] { return Held("Sugar") >= 2; });
    App::Resources().RemoveResource("Sugar", Held("Sugar"));
    FollowUntil([] { return Held("Lollipop") > 0; });
    App::Resources().RemoveResource("Lollipop", 1);
    FollowUntil(HasEnded);
}

// The hand shows a drag onto one field, and the lines say to go on over the others. A player who does so sows and reaps
// every field in one stroke, and the lessons go on from there.
TEST_F(LessonsTest, SowAndReapEveryFieldInOneStrokeAsTheLinesSay)
{
    // The hand presses a little off the middle of what it drags, so as to leave the words around it to be read.
    constexpr float PressedOffCentre = 10;
    const auto fields = [](const std::string& name) { return VisualElement::GetAll(name).size(); };
    const auto handFrom = [&](const std::string& name) {
        const auto start = VisualElement::Get(name);
        if (!start || !start->Object().IsActive())
            return false;
        return std::ranges::any_of(Scene::Root().GetComponentsInChildren<TutorialArrow>(), [&](const auto& hand) {
            return hand->ShownStroke() && !hand->Object().IsDoomed() &&
                   glm::distance(hand->ShownStroke()->From, Targets::Locate(name)) < PressedOffCentre;
        });
    };
    const struct {
        std::string tool, field, after;
    } strokes[] = {{"ProductButton_Sugar", "Field_Empty", "Field_Growing"}, {"Sickle", "Field_Ripe", "Field_Empty"}};
    for (const auto& stroke : strokes) {
        FollowUntil([&] { return handFrom(stroke.tool); });
        ASSERT_EQ(fields(stroke.field), 4u) << stroke.field;
        Play(fmt::format("drag {0} {1}#1 {1}#2 {1}#3 {1}#4", stroke.tool, stroke.field));
        EXPECT_EQ(fields(stroke.after), 4u) << stroke.after;
    }
    FollowUntil(HasEnded);
}

TEST_F(LessonsTest, RemindOfTheOrdersAfterARestart)
{
    FollowUntil(HasEnded);
    Play("tap GemShop/ButtonClose");
    driver.Restart();
    Play("follow \n expect screen.windows has UIWindowJobList");
}

// The windows of the lessons leave nothing behind that keeps a town left alone from being drawn at the slower pace.
TEST_F(LessonsTest, LeaveTheTownAtRestOnceOver)
{
    FollowUntil(HasEnded);
    Play("tap GemShop/ButtonClose \n follow \n backout \n wait 2");
    RestWatch watch;
    auto now = std::chrono::steady_clock::now();
    const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(Driver::FrameTime));
    watch.IsAtRest(now);
    for (int frame = 0; frame < 240; ++frame) {
        driver.Frames();
        now += frameTime;
        ASSERT_TRUE(watch.IsAtRest(now)) << "frame " << frame;
    }
}

// A lesson's arrow comes back after a restart and after any window, until the player has opened what it points at.
TEST_F(LessonsTest, PointAgainUntilTheLessonIsDone)
{
    const struct {
        int level;
        std::string target, window;
        int gestures;
    } lessons[] = {{3, "MilkPool", "UIWindowBucket", 1},
                   {4, "Market", "UIWindowMarket", 1},
                   {6, "Factory_Lollipop", "UIWindowCustomCandy", 2},
                   {7, "Minion_Lair", "UIWindowAddMinion", 1},
                   {8, "Vendor", "UIWindowVendor", 1}};
    const auto pointed = [](const std::string& target) {
        const auto arrow = VisualElement::Get(target + "_Arrow");
        return arrow && ShownWidgets::PointOf(arrow->Object());
    };
    FollowUntil(HasEnded);
    Play("tap GemShop/ButtonClose \n follow \n backout");
    for (const auto& lesson : lessons) {
        while (App::Player().GetCurrentLevel() < lesson.level)
            ClaimNextLevel();
        FollowUntil([&] { return pointed(lesson.target); });
        driver.Restart();
        driver.Wait(2);
        EXPECT_TRUE(pointed(lesson.target)) << "after a restart, at level " << lesson.level;
        Play("tap ButtonJobList \n wait 1 \n backout \n wait 1");
        EXPECT_TRUE(pointed(lesson.target)) << "after a window, at level " << lesson.level;
        Play(fmt::format("follow {} \n expect screen.windows has {} \n backout", lesson.gestures, lesson.window));
        driver.Restart();
        Play("tap ButtonJobList \n wait 1 \n backout \n wait 1");
        EXPECT_FALSE(pointed(lesson.target)) << "once done, at level " << lesson.level;
    }
}

TEST_F(LessonsTest, IntroduceEachFeatureAsItUnlocks)
{
    const std::map<int, std::string> windows{{3, "UIWindowBucket"},
                                             {4, "UIWindowMarket"},
                                             {6, "UIWindowCustomCandy"},
                                             {7, "UIWindowAddMinion"},
                                             {8, "UIWindowVendor"}};
    FollowUntil(HasEnded);
    Play("tap GemShop/ButtonClose \n follow");
    for (int level = 3; level <= 8; ++level) {
        ClaimNextLevel();
        if (level % 2 == 0)
            driver.Restart();
        if (windows.contains(level))
            Play("follow \n expect screen.windows has " + windows.at(level));
        driver.Restart();
    }
    EXPECT_THAT(App::CurrentSaveData().TutorialSave.EnabledGroups, testing::ElementsAre("Lessons"));
}

// The opening, then each later lesson while the job list is still to be opened, and at last the job list.
TEST_P(ArrowsTest, OneArrowAtATimePointsIntoItsTarget)
{
    const std::map<int, std::string> windows{{3, "UIWindowBucket"},
                                             {4, "UIWindowMarket"},
                                             {6, "UIWindowCustomCandy"},
                                             {7, "UIWindowAddMinion"},
                                             {8, "UIWindowVendor"}};
    FollowWatchingArrows();
    ASSERT_TRUE(HasEnded());
    Play("tap GemShop/ButtonClose");
    // The reminder of the orders, with its words, over the town as the tutorial leaves it.
    ASSERT_TRUE(follower.Await(Patience));
    ExpectOneArrowOnItsTarget();
    for (int level = 3; level <= 8; ++level) {
        ClaimNextLevel();
        if (!windows.contains(level))
            continue;
        FollowWatchingArrows();
        Play("expect screen.windows has " + windows.at(level) + " \n backout");
    }
    FollowWatchingArrows();
    Play("expect screen.windows has UIWindowJobList");
}

INSTANTIATE_TEST_SUITE_P(Screens, ArrowsTest, testing::Values(Int2{540, 960}, Int2{1080, 2400}, Int2{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace grellan
