#include "drive/Targets.h"
#include "drive/TutorialFollower.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/text/ParseUtils.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "support/GameTest.h"

namespace grellan {
namespace {

// The shipped rows, played by newcomers who do not all behave.
class LessonsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int MostGestures = 120;
    // More than the longest run of gestures that saves nothing, which is the comic's.
    static constexpr int Stride = 6;

    LessonsTest()
    {
        driver.Options().tutorial = true;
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

    TutorialFollower follower{driver};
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
        GameEvents::OpenDefaultWindow();
        App::Resources().AddResource("Xp", App::Player().GetMaxXp() - App::Player().GetCurrentXp(), true);
        Play("wait 3 \n tap LevelUp/ButtonCollect \n wait 0.5");
        if (level % 2 == 0)
            driver.Restart();
        if (windows.contains(level))
            Play("follow \n expect screen.windows has " + windows.at(level));
        driver.Restart();
    }
    EXPECT_THAT(App::CurrentSaveData().TutorialSave.EnabledGroups, testing::ElementsAre("Lessons"));
}

} // namespace
} // namespace grellan
