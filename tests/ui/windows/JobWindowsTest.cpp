/*
 * Plays the neighbours' jobs: sending goods, collecting milestones and street gifts, choosing
 * candies, winning hearts and driving trucks. The helpers write jobs, levels and counts straight
 * into the running save, and scripted taps then take the player's way through the windows. Changes
 * that the game reads only at its start are followed by a restart. Most checks compare the stock
 * before and after, as a reward must be paid exactly once even when a tap is repeated or the
 * window is left.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/save/SaveData.h"
#include "host/widgets/CanvasGroup.h"
#include "support/GameTest.h"
#include "ui/windows/streets/HappinessSummaryStreet.h"
#include "world/traffic/TruckManager.h"

namespace grellan {
namespace {

class JobWindowsTest : public GameTest {
protected:
    JobWindowsTest() { Play("wait 0.5"); }

    static CityCharacter& Person(std::string_view id) { return *App::CityManager()[id]; }
    // Hands out the live record, so a change made through it reaches the running game directly.
    static CityCharacterSave& Record(std::string_view id) { return *Person(id).CityCharacterSave; }
    static void Give(const Price& goods) { App::Resources().PriceAdd(goods, true); }

    // It pays no experience, so that no level-up comes between.
    static void Order(std::string_view id, Price wanted, int coins)
    {
        // The old job is replaced as a whole, even one that has just been sent.
        Record(id).JobSave = std::make_shared<JobSave>(
            JobSave{.DefId = "First_Sugar", .Conditions = {std::move(wanted)}, .Rewards = {{"Coin", coins}}});
    }

    void Visit(std::string_view id) { Play(fmt::format("look People/{0}\ntap People/{0}\nwait 0.6", id)); }

    void ReachLevel(int level)
    {
        Saved().PlayerSave.Level = level;
        Play("restart 0\nwait 0.5");
    }

    void LetPosyVisit()
    {
        // With three milestones behind her and enough time gone by, Posy comes with a heart job.
        // Its bubble takes the place of the ordinary one.
        Record("Posy").MilestonesCompleted = 3;
        Play("away 11000\nwait 1.2\nlook People/Posy\ntap HeartJobBubble_Posy\nwait 0.6");
        Play("expect screen.windows has UIWindowJobHeart\nexpect screen.buttons lacks JobBubble_Posy");
    }
};

TEST_F(JobWindowsTest, DeliveriesLeadToMilestonesThatPayOnce)
{
    int coins = Held("Coin");
    // Bram's 17 finished jobs are written in beforehand, so that Posy's three deliveries suffice
    // for the street's first gift.
    Record("Bram").JobsCompleted = 17;
    Give({"Wheat", 6});
    for (int job = 0; job < 3; ++job) {
        Order("Posy", {"Wheat", 2}, 7);
        Visit("Posy");
        Play("tap ButtonSend\nwait 3.5");
    }
    EXPECT_EQ(Held("Wheat"), 0);
    // Three deliveries at 7 coins make 21. The sum is added inside the check, which evaluates it
    // once, and carries on to the checks below.
    EXPECT_EQ(Held("Coin"), coins += 21);

    // The reward is read before collecting, because afterwards the next milestone would be a
    // different one. Two taps must still pay a single reward.
    coins += Person("Posy").GetNextMilestone()->Rewards[0].Amount;
    Play("tap ButtonCollect\ntap ButtonCollect\nwait 3");
    EXPECT_EQ(Held("Coin"), coins);
    EXPECT_EQ(Record("Posy").MilestonesCompleted, 1);

    coins += App::CityManager().GetNextCityPartMilestone("SugarLane")->Rewards[0].Amount;
    Play(
        "tap JobWindow/ButtonClose\nwait 0.5\nlook SugarLaneSign\ntap StreetNotice\nwait 0.6\ntap ButtonClaim\nwait 3");
    // The restart shows that the claim was saved along with the coins.
    Play("expect screen.buttons lacks ButtonClaim\nrestart 0");
    EXPECT_EQ(Held("Coin"), coins);
}

TEST_F(JobWindowsTest, ASentJobIsChargedAndPaidOnceWhateverFollows)
{
    // Each round sends one job and then does something hasty: a second tap, closing the window,
    // visiting another neighbour, going away or restarting.
    for (const char* haste :
         {"tap ButtonSend", "tap JobWindow/ButtonClose", "tap People/Bram", "away 5", "restart 0"}) {
        Order("Posy", {"Wheat", 1}, 7);
        Order("Bram", {"Wheat", 1}, 100);
        // Without this, the deliveries of earlier rounds would add up to a milestone, which three
        // jobs already reach.
        Record("Posy").JobsCompleted = 0;
        Give({"Wheat", 2});
        const int coins = Held("Coin");
        const int wheat = Held("Wheat");
        Visit("Posy");
        Play("tap ButtonSend");
        // A new job worth 1000 coins is put in at once. The hasty step must neither send it nor
        // change what the first pays, so the gain stays at 7 coins for 1 wheat.
        Order("Posy", {"Wheat", 1}, 1000);
        Play(fmt::format("{}\nwait 3.5", haste));
        EXPECT_EQ(Held("Coin"), coins + 7) << haste;
        EXPECT_EQ(Held("Wheat"), wheat - 1) << haste;
    }
}

TEST_F(JobWindowsTest, MissingGoodsChangeNothing)
{
    Order("Posy", {"Wheat", 2}, 7);
    Give({"Wheat", 1});
    Visit("Posy");
    // One wheat of two is not taken as part payment, and the job stays open.
    Play("tap ButtonSend\nwait 2");
    EXPECT_EQ(Held("Wheat"), 1);
    EXPECT_EQ(Record("Posy").JobsCompleted, 0);
}

TEST_F(JobWindowsTest, AChosenCandyAnswersOneJobOnly)
{
    const std::string candy = "c;Factory_Lollipop;0;Sugar;Milk;Sugar;Twist";
    ReachLevel(20);
    // The factory is written into the save directly and exists in the world only after the restart
    // below.
    BuildingSave& factory = Saved().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave;
    factory = {.DefId = "Factory_Lollipop", .Position = {20, 0, 3}, .Rotation = NoRotation, .Level = 1};
    Order("Posy", {"d;Factory_Lollipop;Milk", 1}, 0);
    Give({candy, 2});
    Play("restart 0");
    const int coins = Held("Coin");

    Visit("Posy");
    Play("tap ButtonChoose\nwait 0.6\ntap CandyChoice\nwait 0.6\ntap ButtonSend");
    // The next job wants wheat that is not in store. The candy chosen before must not carry over
    // to it, so of two candies one remains.
    Order("Posy", {"Wheat", 99}, 7);
    Play("wait 3.5\ntap ButtonSend\nwait 3.5");
    EXPECT_EQ(Held(candy), 1);
    // The job itself promises 0 coins, so the whole gain is the value of the candy handed over.
    EXPECT_EQ(Held("Coin"), coins + App::Definitions().GetProductDefinition(candy).CoinValue);
}

TEST_F(JobWindowsTest, APickerWithoutAFittingCandyLeadsToWhereOneIsMade)
{
    const std::string candy = "c;Factory_Lollipop;0;Sugar;Milk;Sugar;Twist";
    ReachLevel(20);
    Order("Posy", {"d;Factory_Lollipop;Milk", 1}, 0);
    Give({candy, 1});
    Play("restart 0");
    Visit("Posy");
    // The candy is in store, but no factory stands that could make it, so nothing is offered and
    // the way leads to the list of factories.
    Play("tap ButtonChoose\nwait 0.6\nexpect screen.buttons lacks CandyChoice\nexpect screen.texts has None of your "
         "recipes fits yet. Invent one at the factory!");
    Play("tap ButtonCreateNew\nwait 0.6\nexpect screen.windows has UIBuildingsList\nexpect screen.texts has Factories");

    App::Resources().RemoveResource(candy, 1);
    BuildingSave& factory = Saved().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave;
    factory = {.DefId = "Factory_Lollipop", .Position = {20, 0, 3}, .Rotation = NoRotation, .Level = 1};
    // Now the recipe is known but none is in stock. The choice appears as 0/1, and tapping it
    // leads to the factory.
    factory.CustomCandies = {candy};
    Play("restart 0");
    Visit("Posy");
    Play("tap ButtonChoose\nwait 0.6\nexpect screen.texts has 0/1\ntap CandyChoice\nwait 0.6\nexpect screen.windows "
         "has UIWindowFactory");
}

TEST_F(JobWindowsTest, AResetShowsTheNewJobAndCoolsEveryButtonDown)
{
    Order("Posy", {"Wheat", 77}, 7);
    Visit("Posy");
    Play("expect screen.texts has 0/77\ntap ButtonReset\ntap ButtonConfirmReset\nwait 6\nexpect screen.texts lacks "
         "0/77");
    Visit("Bram");
    // One reset has just been made for Posy, and it also holds back Bram's. After 301 seconds the
    // button asks for confirmation again, and a tap elsewhere takes the question back.
    Play("tap ButtonReset\nexpect screen.buttons lacks ButtonConfirmReset");
    Play("away 301\ntap ButtonReset\nexpect screen.buttons has ButtonConfirmReset");
    Play("tap Portrait\nexpect screen.buttons lacks ButtonConfirmReset");
}

TEST_F(JobWindowsTest, TheStreetsShowTheirCheerAndHandOutTheirGiftsOnce)
{
    const auto* first = App::CityManager().GetNextCityPartMilestone("SugarLane");
    const int full = App::CityManager().GetFullHappiness("SugarLane");
    // One job short of the first gift, so that the gift can be looked at but not taken.
    Record("Posy").JobsCompleted = first->MilestoneHappiness - 1;
    Play("tap ButtonCity\nwait 1");
    Play(fmt::format("expect screen.texts has {}/{}", first->MilestoneHappiness - 1, full));
    // The street in question is shown at full strength, and the others are faded to 0.6.
    for (const auto& street : Scene::Root().GetComponentsInChildren<HappinessSummaryStreet>())
        EXPECT_FLOAT_EQ(street->CanvasFade->Alpha(), street->CityPartId == "SugarLane" ? 1 : 0.6f)
            << street->CityPartId;

    const int coins = Held("Coin");
    const std::string shown = fmt::format("expect screen.texts has {}", first->Rewards[0].Amount);
    // Tapping the gift too early only shows its contents, which a tap on the hint puts away again.
    Play("tap Street_SugarLane/Gift\nwait 0.5\n" + shown + "\ntap Body/Hint\nwait 0.5");
    Play(fmt::format("expect screen.texts lacks {}", first->Rewards[0].Amount));
    EXPECT_EQ(App::CityManager().GetLastClaimedMilestone("SugarLane"), 0);

    Record("Posy").JobsCompleted = first->MilestoneHappiness;
    // The count was changed behind the open window, so it is closed and opened again. The gift is
    // then tapped twice and must pay once.
    Play("tap HappinessSummary/ButtonClose\nwait 0.6\ntap ButtonCity\nwait 1\ntap Street_SugarLane/Gift\nwait 3");
    Play("tap Street_SugarLane/Gift\nwait 3");
    EXPECT_EQ(Held("Coin"), coins + first->Rewards[0].Amount);
    EXPECT_EQ(App::CityManager().GetLastClaimedMilestone("SugarLane"), 1);

    Play("tap Street_SugarLane/Street\nwait 1\nexpect screen.windows has UIWindowJobList\nexpect screen.windows lacks "
         "UIWindowHappinessSummary");
}

TEST_F(JobWindowsTest, HeartsAreWonLostAndRewarded)
{
    Record("Posy").Hearts = 2;
    Give({"Lollipop", 1});
    LetPosyVisit();
    // Posy's wish is read from the save and given in full, whatever it is. Postponing the visit
    // keeps it open, and sending then raises the hearts from 2 to 3.
    Give(Saved().CharacterInFactorySave.JobSave->Conditions[0]);
    Play("tap ButtonLater\nwait 0.6\ntap HeartJobBubble_Posy\nwait 0.6\ntap ButtonSend\nwait 3");
    EXPECT_EQ(Record("Posy").Hearts, 3);

    // The reward is looked up before the gift is tapped, along with the amount held, so that the
    // gain can be measured.
    const Price gift = App::Definitions().GetHeartReward(Record("Posy").HeartRewardId).Rewards.Prices()[0];
    const int before = Held(gift.Resource);
    Play("look People/Posy\ntap GiftBubble_Posy\nwait 3\nexpect screen.buttons lacks GiftBubble_Posy");
    EXPECT_EQ(Held(gift.Resource), before + gift.Amount);

    LetPosyVisit();
    Play("tap ButtonDecline\nwait 0.6\ntap ButtonConfirmDecline\nwait 0.6\nexpect screen.windows lacks "
         "UIWindowJobHeart");
    EXPECT_EQ(Record("Posy").Hearts, 2);

    LetPosyVisit();
    // A day and one second without an answer costs a heart, just as declining does: 3, then 2,
    // then 1. An ordinary job follows the visit.
    Play("restart 86401");
    EXPECT_EQ(Record("Posy").Hearts, 1);
    EXPECT_TRUE(Person("Posy").HasJob());
}

TEST_F(JobWindowsTest, TheTruckReachesEveryDoorAndComesHome)
{
    std::vector<std::string> served;
    GameEvents::JobGiftDelivered.Add(this, [&](const std::string& id) { served.push_back(id); });
    const auto traffic = Scene::FindComponent<TruckManager>();
    Order("Posy", {"Wheat", 1}, 7);
    Give({"Wheat", 1});
    Visit("Posy");
    Play("tap ButtonSend\nwait 0.5");
    // The delivery must put exactly one truck on the road for Posy.
    EXPECT_EQ(std::ranges::count(traffic->Trucks, "Posy", [](const auto& vehicle) { return vehicle->CharId; }), 1);
    const auto& everybody = App::Definitions().GetDefinitions().Characters;
    for (const CharacterDefinition& character : everybody) {
        // Posy already has a truck on its way, and a second would make one delivery too many for
        // the count below.
        if (character.Id != "Posy")
            traffic->DriveTruckToCharacter(character.Id);
    }
    Play("wait 30");
    EXPECT_EQ(served.size(), everybody.size());
    EXPECT_THAT(served, testing::Contains("Posy"));
    // Once home, a truck must no longer be assigned to anybody.
    for (const auto& vehicle : traffic->Trucks)
        EXPECT_EQ(vehicle->CharId, "");
}

} // namespace
} // namespace grellan
