/*
 * Runs tutorial actions inside the started game and checks what comes of them: arrows, the
 * dragging hand, dialogue, camera moves, window requests and minion chat. The tests hand their
 * rows to Start, which turns them into the tutorial table and a matching save, then fire a row by
 * raising its trigger name and letting game time pass. Taps and drags go in as Play scripts, and
 * results are read from the scene or from event listeners. Start must come before Raise and Play,
 * since it launches the driver. The last test runs its own Game, because there start up has to
 * fail.
 */
#include "app/Game.h"
#include "drive/Targets.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/VisualElement.h"
#include "framework/text/ParseUtils.h"
#include "host/scene/Scene.h"
#include "host/widgets/RectTransform.h"
#include "support/GameTest.h"
#include "tutorial/elements/TutorialArrow.h"
#include "ui/framework/UILoading.h"
#include "world/minions/MinionChat.h"

namespace grellan {
namespace {

using testing::Contains;
using testing::HasSubstr;

class TutorialActionsTest : public GameTest {
protected:
    // Each row is its custom trigger, its action and the action's parameters.
    void Start(const std::vector<std::vector<std::string>>& rows)
    {
        // A row needs at least a trigger name and an action; what follows becomes p1, p2 and so
        // on. For example {"hide", "HideArrow", "ButtonCity"} gives t1 hide, Action HideArrow and
        // p1 ButtonCity. Values go into the JSON unescaped, so a quote or backslash in one would
        // break the table.
        std::string table;
        for (int id = 0; const auto& row : rows) {
            // The position in the list serves as Id, so Ids stay unique even when rows share a
            // trigger. The count of -1 lets a test raise the same name more than once.
            table += fmt::format(R"({}{{"Id": "{}", "Group": "A", "Trigger": "CustomTrigger", "TriggerCount": -1, )",
                                 id ? "," : "[", id);
            table += fmt::format(R"("t1": "{}", "Action": "{}")", row[0], row[1]);
            for (std::size_t i = 2; i < row.size(); ++i)
                table += fmt::format(R"(, "p{}": "{}")", i - 1, row[i]);
            table += "}";
            ++id;
        }
        WriteAsset("definitions/Tutorials.json", table + "]");
        // The rows are in group A, so the save has to enable that group for them to fire. Both
        // assets must be written before the driver starts the game.
        WriteAsset("new_player.json", R"({"PlayerSave": {"Level": 1}, "TutorialSave": {"EnabledGroups": ["A"]}})");
        driver.Options().tutorial = true;
        driver.Start();
    }
    void Raise(const std::string& name, double wait = 0.5)
    {
        // The wait gives the row time to act before the caller looks. Tests pass a shorter one to
        // step in while an action is still under way.
        TutorialEvents::TutorialCustomTriggerEvent(name);
        driver.Wait(wait);
    }
    // Inactive arrows are counted too, so a size of 0 means that the objects are gone and not
    // merely hidden.
    static auto Arrows() { return Scene::Root().GetComponentsInChildren<TutorialArrow>(Include::Inactive); }
    static Vec2 TipOf(const Ref<TutorialArrow>& arrow) { return RectTransform::Of(arrow->Object()).LocalToScreen(); }
};

TEST_F(TutorialActionsTest, EachTypeOfArrowGoesInItsOwnWay)
{
    // The first row spells its type in lower case and must still meet the same fate as the
    // WeakArrow in the second.
    Start({{"weak", "ShowArrow", "ButtonCity", "0", "0", "0", "weakarrow", "DEFAULT", "0"},
           {"late", "ShowArrow", "ButtonCity", "3", "0", "0", "WeakArrow", "DEFAULT", "0"},
           {"button", "ShowArrow", "ButtonBuildMenu", "0", "0", "0", "ButtonArrow", "DEFAULT", "0"},
           {"permanent", "ShowArrow", "ButtonBuildMenu", "0", "0", "0", "PermanentArrow", "DEFAULT", "0"},
           {"hide", "HideArrow", "ButtonBuildMenu"}});
    const struct {
        std::string row;
        bool outlastsAWindow, outlastsItsButton;
    } cases[] = {{"weak", false, false}, {"late", false, false}, {"button", true, false}, {"permanent", true, true}};
    // The cases share one game, so an arrow has to be gone before the next case for the counts to
    // hold. The permanent one comes last because it is still standing afterwards, and the hide row
    // needs it.
    for (const auto& arrow : cases) {
        Raise(arrow.row);
        // With the 0.5 seconds in Raise the waits add up to 4.5, so an arrow that turned up 3
        // seconds late would still be counted.
        Play("tap ButtonJobList \n wait 1 \n tap JobList/ButtonClose \n wait 3");
        // The bool is compared as a number: true asks for exactly one arrow, false for none.
        EXPECT_EQ(Arrows().size(), arrow.outlastsAWindow) << arrow.row;
        if (!arrow.outlastsAWindow)
            continue;
        Play("tap ButtonBuildMenu \n wait 1 \n tap BuildCategories/ButtonClose \n wait 1");
        EXPECT_EQ(Arrows().size(), arrow.outlastsItsButton) << arrow.row;
    }
    Raise("hide");
    EXPECT_EQ(Arrows().size(), 0u);
    // The permanent arrow went with the first hide, so this one finds nothing and has to leave a
    // warning.
    Raise("hide");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("failed to find arrow for button: ButtonBuildMenu")));
}

// Only its own way takes an arrow away: a newer one, of whatever type, leaves it standing.
TEST_F(TutorialActionsTest, ANewArrowLeavesTheOthersWhereTheyAre)
{
    Start({{"weak", "ShowArrow", "ButtonCity", "0", "0", "0", "WeakArrow", "DEFAULT", "0"},
           {"jobs", "ShowArrow", "ButtonJobList", "0.5", "0", "0", "WeakArrow", "DEFAULT", "0"},
           {"permanent", "ShowArrow", "ButtonShop", "0", "0", "0", "PermanentArrow", "DEFAULT", "0"},
           {"hide", "HideArrow", "ButtonCity"}});
    // Arrows also returns inactive and doomed objects, which are left out here. Sorting by name
    // keeps the checks independent of the order in which the scene lists them.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const auto& arrow : Arrows()) {
            if (arrow->Object().IsActive() && !arrow->Object().IsDoomed())
                names.push_back(arrow->Object().Name());
        }
        std::ranges::sort(names);
        return names;
    };
    Raise("weak");
    // The next row is raised after only 0.1 seconds, while this one has 0.5 as its second
    // parameter. By the time of the check 0.6 seconds have passed.
    Raise("jobs", 0.1);
    Raise("permanent");
    EXPECT_THAT(shown(), testing::ElementsAre("ButtonCity_Arrow", "ButtonJobList_Arrow", "ButtonShop_Arrow"));
    Raise("hide");
    EXPECT_THAT(shown(), testing::ElementsAre("ButtonJobList_Arrow", "ButtonShop_Arrow"));
}

TEST_F(TutorialActionsTest, AnArrowStaysOverItsPlaceInTheTown)
{
    // The last parameter of MoveCamera is the custom trigger raised on arrival, and that fires the
    // LockCamera row.
    Start({{"show", "ShowArrow", "FactorySite", "0", "0", "0", "PermanentArrow", "DEFAULT", "0"},
           {"move", "MoveCamera", "27", "0", "9", "arrived"},
           {"arrived", "LockCamera", "True"}});
    Raise("show");
    const Vec2 before = TipOf(Arrows().at(0));
    Raise("move");
    const Vec2 after = TipOf(Arrows().at(0));
    // The site must really have moved across the screen, or an arrow that does not follow it would
    // pass the next check.
    EXPECT_GT(glm::distance(before, after), 50);
    EXPECT_LT(glm::distance(after, Targets::Locate("FactorySite")), 1);
    Play("drag 300,600 200,500");
    EXPECT_LT(glm::distance(after, Targets::Locate("FactorySite")), 1) << "the arrival locks the camera";
}

TEST_F(TutorialActionsTest, ThereIsOneHandAtMostAndItLoops)
{
    Start({{"first", "DragDrop", "ButtonJobList", "FactorySite", "1", "0.2", "0", "0", "0", "0"},
           {"second", "DragDrop", "ButtonCity", "FactorySite", "1", "0", "0", "0", "0", "0"},
           {"end", "DragDropEnd", "-"}});
    Raise("first");
    Raise("second", 0.3);
    ASSERT_EQ(Arrows().size(), 1u);
    // With a travel time of 1 a round takes 0.5 + 1 + 0.5 = 2 seconds. The checks fall about 0.3,
    // 1.8 and 2.3 seconds after the second row was raised: at rest on the start, at rest on the
    // end, and back on the start in the next round.
    for (const char* target : {"ButtonCity", "FactorySite", "ButtonCity"}) {
        EXPECT_LT(glm::distance(TipOf(Arrows()[0]), Targets::Locate(target)), 1) << target;
        driver.Wait(target == std::string("ButtonCity") ? 1.5 : 0.5);
    }
    // The end comes after 0.1 seconds, before the 0.2 in this row has run out. Raise then waits
    // 0.5 more, so a hand that still appeared late would be counted.
    Raise("first", 0.1);
    Raise("end");
    EXPECT_EQ(Arrows().size(), 0u);
}

// Of several shown ends of one name, the hand goes to the first, and only there.
TEST_F(TutorialActionsTest, TheHandGoesFromItsStartToItsEndInTheRowsTime)
{
    Start({{"drag", "DragDrop", "ButtonBuildMenu", "Spot", "2", "0", "0", "0", "0", "0"}});
    for (const char* spot : {"ButtonSettings", "ButtonCity", "ButtonShop"})
        VisualElement::AttachMeHere(*Targets::Find(spot), "Spot");
    // With this one hidden, ButtonCity is the first shown Spot and ButtonShop the second, so a
    // hand that took a hidden end or the last one would miss.
    Targets::Find("ButtonSettings")->SetActive(false);
    const Vec2 start = Targets::Locate("ButtonBuildMenu");
    const Vec2 end = Targets::Locate("ButtonCity");
    Raise("drag", 0);
    // Stepping frame by frame makes the times below count from the hand's appearance and not from
    // the event.
    while (Arrows().empty())
        driver.Frames();
    const auto hand = Arrows()[0];
    ASSERT_TRUE(hand->ShownStroke());
    EXPECT_LT(glm::distance(hand->ShownStroke()->From, start), 1);
    EXPECT_LT(glm::distance(hand->ShownStroke()->To, end), 1);
    // Half a second at the start, two on the way, half a second at the end, and again from the start.
    const float slack = glm::distance(start, end) / 2 * 2 * Driver::FrameTime + 1;
    // A round lasts 3 seconds. At 1.0 the hand has been moving for 0.5 of its 2 seconds, a quarter
    // of the way, and at 4.0 it is there again in the second round. The slack is the distance
    // covered in two frames, plus 1.
    const struct {
        double at;
        Vec2 tip;
    } path[] = {{0.05, start},
                {0.45, start},
                {1.0, glm::mix(start, end, 0.25f)},
                {1.5, glm::mix(start, end, 0.5f)},
                {2.55, end},
                {2.95, end},
                {3.05, start},
                {4.0, glm::mix(start, end, 0.25f)}};
    double now = 0;
    for (const auto& stop : path) {
        driver.Wait(stop.at - now);
        now = stop.at;
        EXPECT_LT(glm::distance(TipOf(hand), stop.tip), slack) << stop.at << " s";
    }
}

TEST_F(TutorialActionsTest, TheStoryGoesOnOnlyOnceItsLineHasBeenShown)
{
    Start({{"talk", "TalkingCharacter", "Vendor_Happy", "Barley", "Hello!", "heard"},
           {"heard", "HideElement", "ButtonCity"},
           {"heard", "HighlightElement", "ButtonJobList", "2", "0.1", "3", "Linear"}});
    Raise("talk", 0.1);
    // This tap comes 0.1 seconds after the row and must not end the talk: the line is still there
    // a second later.
    Play("tap 270,400 \n wait 1 \n expect screen.texts has Hello!");
    EXPECT_EQ(Targets::FindAll("Speakers/Happy").size(), 1u);
    EXPECT_EQ(Targets::FindAll("Speakers/Vendor/Happy").size(), 1u);
    EXPECT_EQ(Targets::FindAll("Speakers/Calm").size(), 0u);

    // The second tap ends the talk and raises heard, which fires both rows of that name.
    Play("tap 270,400 \n wait 1 \n expect screen.buttons lacks ButtonCity");
    EXPECT_FLOAT_EQ(Targets::Find("ButtonJobList")->LocalScale().x, 2);
}

TEST_F(TutorialActionsTest, RowsReachWindowsElementsAndMinionsByName)
{
    // Both ask rows fire on one signal, in table order. The looked row passes its signal on to
    // seen, whose PlayMusic is what the test counts as an arrival.
    Start({{"ask", "OpenPopup", "Anywhere", "x", "y"},
           {"ask", "ClosePopup", "Elsewhere"},
           {"hide", "HideElement", "ButtonCity"},
           {"show", "ShowElement", "ButtonCity"},
           {"talk", "SmallTalk", "Helper", "Sweet!"},
           {"look", "MoveCameraToVisualElement", "FactorySite", "20", "looked"},
           {"lost", "MoveCameraToVisualElement", "Nowhere", "20", "looked"},
           {"looked", "CustomTrigger", "seen"},
           {"seen", "PlayMusic", "Arrival"}});
    std::vector<std::string> requests;
    TutorialEvents::PopupOpenRequested.Add(this, [&](const std::string& name, const std::vector<std::string>& extras) {
        requests.push_back(name + ":" + ParseUtils::GetCommaStringFromList(extras));
    });
    TutorialEvents::PopupCloseRequested.Add(this, [&](const std::string& name) { requests.push_back(name); });
    int arrivals = 0;
    TutorialEvents::PlayMusic.Add(this, [&](const std::string&) { ++arrivals; });

    Raise("ask");
    EXPECT_THAT(requests, testing::ElementsAre("Anywhere:x,y", "Elsewhere"));

    Raise("hide");
    Play("expect screen.buttons lacks ButtonCity");
    Raise("show");
    Play("expect screen.buttons has ButtonCity");

    const auto minion = Instantiate(Scene::LoadTemplate("Minions/Minion"), Ref(&Scene::Root()));
    // The name is what the talk row looks for, so it has to be attached before that row is raised.
    VisualElement::AttachMeHere(*minion, "Helper");
    driver.Wait(0.1);
    Raise("talk", 2);
    EXPECT_EQ(minion->template GetComponentInChildren<MinionChat>(Include::Inactive)->Text->GetText(), "Sweet!");

    Raise("look", 3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(Targets::Locate("FactorySite"), Vec2(270, 480)), 60);
    // This row would raise looked as well, so an unchanged count shows that a missing target sends
    // no arrival signal.
    Raise("lost", 3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("MoveCameraToVisualElementTutorialAction failed to find Nowhere")));
}

TEST_F(TutorialActionsTest, AWrongRowStopsStartUpAndSaysWhyOnTheLoadingScreen)
{
    // The table is written by hand because Start gives its rows the CustomTrigger trigger and
    // could not produce an unknown one.
    WriteAsset("definitions/Tutorials.json",
               R"([{"Id": "a", "Group": "A", "Trigger": "Sometimes", "TriggerCount": 1, "Action": "StopMusic"}])");
    driver.Options().tutorial = true;
    Game game(driver.Options());
    // Start up has to end on failure too, or this loop would not finish.
    while (game.IsStartingUp())
        game.GetHost().Frame(Driver::FrameTime);
    EXPECT_EQ(game.StartUpError(), "[Sometimes] is unknown trigger");
    const auto loading = Scene::FindComponent<UILoading>(Include::Inactive);
    EXPECT_TRUE(loading->Failure->IsActive());
    EXPECT_EQ(loading->FailureText->GetText(), "[Sometimes] is unknown trigger");
    TakeErrors();
}

} // namespace
} // namespace grellan
