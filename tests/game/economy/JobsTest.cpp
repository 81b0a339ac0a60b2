/*
 * Checks how jobs are drawn from tables and how the people of a town hand them out, pay visits and
 * give presents. The generator tests write a few rows, start the rules and compare the drawn
 * conditions and rewards. One test instead draws thousands of jobs from the shipped tables and
 * follows each requested product down to its inputs. The town tests share one fixture, whose
 * helpers deliver jobs or let time pass over a restart, so the state they look at afterwards has
 * to survive it.
 */
#include "framework/Events.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/economy/jobs/CharacterHeartJobs.h"
#include "game/economy/jobs/CharacterHeartRewards.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "host/core/Lists.h"
#include "support/RulesTest.h"

namespace grellan {
namespace {

using Prices = std::vector<Price>;

constexpr char Generator[] = "/Generator: {JobGenerator: {}}\n";

class JobGeneratorTest : public RulesTest {
protected:
    void StartWithJobs(const std::string& rows)
    {
        SetTable("Products", "[{ProductId: Jam, CoinValue: 15, XpValue: 2}, {ProductId: Milk}]");
        SetTable("Jobs", rows);
        StartRules(Generator);
    }
};

TEST_F(JobGeneratorTest, OneTimeRowsComeFirstAndOnlyOnce)
{
    StartWithJobs(
        R"([{Id: Any, Weight: 1}, {Id: Light, OneTime: true, Weight: 5}, {Id: Heavy, OneTime: true, Weight: 9},
                      {Id: Tie, OneTime: true, Weight: 9}, {Id: Never, OneTime: true, LevelFrom: 3, Weight: 99}])");
    // Heavy and Tie weigh the same, so the earlier row wins. Never has the greatest weight but
    // needs level 3. The restart between draws shows that a used row stays used.
    for (const char* id : {"Heavy", "Tie", "Light", "Any"}) {
        EXPECT_EQ(GameEvents::GenerateRandomJob()->DefId, id);
        RestartRules();
    }
}

TEST_F(JobGeneratorTest, TopsUpToTheValueAndRoundsThePayUp)
{
    StartWithJobs(R"([{Id: A, ResourceList: Jam, ConditionAmountMin: 1, ConditionAmountMax: 1, ValueSumMin: 31,
        ValueSumMax: 45, RewardCoinCoef: 1.5, ExtraRewardResource1Id: Gem, ExtraRewardResource1Amount: 2}])");
    const auto job = GameEvents::GenerateRandomJob();
    // One Jam is worth 15 and the minimum is 31, so the amount grows to 3, worth 45 and just
    // within the maximum. The pay is 45 * 1.5 = 67.5, raised to 68.
    EXPECT_EQ(job->Conditions, (Prices{{"Jam", 3}}));
    EXPECT_EQ(job->Rewards, (Prices{{"Coin", 68}, {"Xp", 0}, {"Gem", 2}}));
}

TEST_F(JobGeneratorTest, ImpossibleRowsAreErrors)
{
    // One product cannot give two conditions, Milk is worth nothing and so cannot reach a value of
    // 1, and Empty has no product to choose from. The fourth draw is meant for a table with no row
    // left.
    StartWithJobs(R"([
        {Id: TooFew, OneTime: true, ResourceList: Jam, ConditionAmountMin: 2, ConditionAmountMax: 2},
        {Id: Worthless, OneTime: true, ResourceList: Milk, ConditionAmountMin: 1, ValueSumMin: 1},
        {Id: Empty, OneTime: true, ConditionAmountMin: 1}])");
    for (int rowsAndThenNone = 0; rowsAndThenNone < 4; ++rowsAndThenNone)
        EXPECT_THROW(GameEvents::GenerateRandomJob(), Error);
}

TEST_F(JobGeneratorTest, ACustomCandyRowNamesItsIngredientAndThenItsFactory)
{
    StartWithJobs("[{Id: Twist, ResourceList: 'CustomCandy,Jam,Mill'}]");
    EXPECT_EQ(GameEvents::GenerateRandomJob()->Conditions, (Prices{{"d;Mill;Jam", 1}}));
}

// A visitor asks for four fifths or six fifths of the best-stocked product, or two of the newest, and pays four fifths
// of its worth; neither ever comes to less than one. Until some product has been held, only the newest is asked for.
TEST_F(JobGeneratorTest, AVisitorAsksForAShareOfTheBestStock)
{
    using Request = std::tuple<std::string, int, int>;
    SetTable("PlayerLevel", "[{Level: 1, Xp: 100, UnlockProducts: 'Jam,Milk'}]");
    StartWithJobs("[]");
    // With 10 held, four fifths are 8 Jam, paying 8 * 15 * 0.8 = 96, and six fifths are 12, paying
    // 144. With 1 held both shares come to 1, which pays 12. Milk is last in the unlock list and
    // so the newest; being worth nothing, it pays the least, 1.
    const struct {
        int jam;
        std::set<Request> requests;
    } cases[] = {
        {0, {{"Milk", 2, 1}}},
        {10, {{"Jam", 8, 96}, {"Jam", 12, 144}, {"Milk", 2, 1}}},
        {1, {{"Jam", 1, 12}, {"Milk", 2, 1}}},
    };
    for (const auto& [jam, expected] : cases) {
        Hold("Jam", jam);
        std::set<Request> requests;
        for (int draw = 0; draw < 100; ++draw) {
            const auto job = GameEvents::GenerateCharacterJob();
            ASSERT_EQ(job->DefId, "CharacterJob");
            ASSERT_EQ(job->Rewards.size(), 1u);
            EXPECT_EQ(job->Rewards[0].Resource, "Coin");
            requests.emplace(job->Conditions.at(0).Resource, job->Conditions.at(0).Amount, job->Rewards[0].Amount);
        }
        EXPECT_EQ(requests, expected) << jam << " jam held";
    }
}

class ShippedJobsTest : public RulesTest {
protected:
    ShippedJobsTest() : RulesTest(Tables::Shipped) {}

    // Recursive: a product passes when it is unlocked, has a price, its building's level is
    // reached and each input passes too; one without inputs ends the descent. A building that no
    // level lists has unlock level -1 and therefore passes the level check.
    static bool CanBeMade(const std::string& id)
    {
        if (CustomCandyRequirementData::IsStringCustomCandyRequirement(id)) {
            const CustomCandyRequirementData request(id);
            return App::PlayerUnlockBehaviour().IsCustomCanduUnlocked() &&
                   GameEvents::IsBuildingUnlocked(request.Building) && CanBeMade(request.RequiredResource);
        }
        const ProductDefinition& product = App::Definitions().GetProductDefinition(id);
        const int buildingLevel = App::PlayerUnlockBehaviour().GetBuildingUnlockLevel(product.BuildingId);
        return GameEvents::IsProductUnlocked(id) && product.CoinValue > 0 &&
               buildingLevel <= Saved().PlayerSave.Level &&
               std::ranges::all_of(product.InputPriceList, CanBeMade, &Price::Resource);
    }
};

TEST_F(ShippedJobsTest, EveryJobCanBeMadeAtItsLevel)
{
    StartRules(Generator);
    for (const PlayerLevelDefinition& level : App::Definitions().GetDefinitions().PlayerLevels) {
        Saved().PlayerSave.Level = level.Level;
        // The level is written straight into the save without a level-up, so the unlocks have to
        // be worked out again by hand.
        App::PlayerUnlockBehaviour().Refresh();
        for (int draw = 0; draw < 3000; ++draw) {
            const auto job = draw % 100 ? GameEvents::GenerateRandomJob() : GameEvents::GenerateCharacterJob();
            ASSERT_FALSE(job->Conditions.empty()) << job->DefId;
            for (const Price& condition : job->Conditions)
                ASSERT_TRUE(condition.Amount > 0 && CanBeMade(condition.Resource))
                    << job->DefId << " asks for " << condition.Resource << " at level " << level.Level;
        }
    }
}

// Ann and Bob live in the lane from level 1 and Cy from level 2; two jobs may be open at level 1.
class TownspeopleTest : public RulesTest {
protected:
    TownspeopleTest()
    {
        SetTable("Products", "[{ProductId: Jam, CoinValue: 10}]");
        SetTable("Jobs", "[{Id: Any, ResourceList: Jam, ConditionAmountMin: 1, ConditionAmountMax: 1}]");
        SetTable("PlayerLevel", R"([{Level: 1, Xp: 100, MaxJobCount: 2, UnlockProducts: Jam},
                                    {Level: 2, Xp: 100, MaxJobCount: 2}])");
        SetTable("Characters", R"([{Id: Ann, LevelFrom: 1, CityPartId: Lane, JobCount: 3},
            {Id: Bob, LevelFrom: 1, CityPartId: Lane, JobCount: 3}, {Id: Cy, LevelFrom: 2, CityPartId: Lane}])");
        SetTable("CharacterMilestones", R"([{CharacterId: Ann, Milestone: 1, MilestoneValue: 2},
            {CharacterId: Ann, Milestone: 2, MilestoneValue: 3}, {CharacterId: Ann, Milestone: 3, MilestoneValue: 4}])");
        SetTable("CityPartMilestones", R"([{CityPartId: Lane}, {CityPartId: Lane, MilestoneHappiness: 1},
            {CityPartId: Lane, MilestoneHappiness: 3}, {CityPartId: Lane, MilestoneHappiness: 4}])");
        SetTable("HeartRewards", "[{Id: Gift, Reward1Id: Gem, Reward1Amount: 3}]");
        SetTable("Variables", R"([{Id: CharacterFactoryJob, FloatValue: 600}, {Id: MaxHeartsPerCharacter, IntValue: 2},
            {Id: HeartRewardDelayMin, FloatValue: 3600}, {Id: HeartRewardDelayMax, FloatValue: 7200}])");
        std::string town = std::string(Generator) + "/Spot: {Position: [5, 0, 0]}\n/City: {CityManager: {}}\n" +
                           "/Visits: {CharacterHeartJobs: {CharacterFactoryPosition: Spot}}\n" +
                           "/Gifts: {CharacterHeartRewards: {}}\n";
        for (const char* id : {"Ann", "Bob", "Cy"})
            town += fmt::format("/{0}: {{CityCharacter: {{Id: {0}}}, Animator: {{Clips: {{Idle: }}}}}}\n", id);
        StartRules(town);
    }

    static CityCharacter& Person(std::string_view id) { return *App::CityManager()[id]; }

    // Asks for the next job after each one completed, so that the person has one to complete in
    // the following pass.
    static void Deliver(std::string_view id, int jobs)
    {
        for (; jobs > 0; --jobs) {
            Person(id).CompleteJob();
            GameEvents::NextJobRequested(&Person(id));
        }
    }

    // Raises the one-second tick itself, so that whatever fell due while away happens before the
    // test looks.
    void ComeBackAfter(double seconds)
    {
        RestartRules(seconds);
        Events::OneSecondTick();
    }

    // Visits are due after 600 seconds and need finished milestones, hence the three set here. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void LetAnnVisit()
    {
        Person("Ann").CityCharacterSave->MilestonesCompleted = 3;
        ComeBackAfter(601);
        ASSERT_TRUE(Person("Ann").HaveHeartJob());
    }
};

TEST_F(TownspeopleTest, ArriveByLevelAndGetJobsUpToTheLimit)
{
    EXPECT_FALSE(Person("Cy").IsCharacterUnlocked());
    Deliver("Ann", 1);
    EXPECT_TRUE(Person("Ann").HasJob());

    Saved().PlayerSave.Level = 2;
    GameEvents::PlayerLevelUpClaimed();
    EXPECT_TRUE(Person("Cy").IsCharacterUnlocked());
    // Ann and Bob have taken both open jobs. Level 2 brings Cy but still allows two, so Cy has to
    // go without.
    EXPECT_FALSE(Person("Cy").HasJob());
}

TEST_F(TownspeopleTest, MilestonesAreCollectedOneByOne)
{
    CityCharacter& ann = Person("Ann");
    Deliver("Ann", 1);
    EXPECT_FALSE(ann.CompleteMilestone());
    // Ten deliveries by now, enough even for 2 + 3 + 4 = 9, so only the lack of a fourth milestone
    // stops the claims.
    Deliver("Ann", 9);
    for (const auto mood : {CharacterMentalState::Neutral, CharacterMentalState::Happy, CharacterMentalState::Happy}) {
        EXPECT_TRUE(ann.CompleteMilestone());
        EXPECT_EQ(ann.GetHappyNeutralSad(), mood);
    }
    EXPECT_FALSE(ann.CompleteMilestone());
    EXPECT_EQ(ann.GetNextMilestone(), nullptr);
}

TEST_F(TownspeopleTest, NobodyMakesTheirStreetHappyAlone)
{
    const auto claimAll = [] {
        while (App::CityManager().ClaimCityPartMilestone("Lane", nullptr)) {
        }
        return App::CityManager().GetLastClaimedMilestone("Lane");
    };
    Deliver("Ann", 9);
    EXPECT_EQ(claimAll(), 2);
    Deliver("Bob", 3);
    EXPECT_EQ(claimAll(), 3);
}

TEST_F(TownspeopleTest, AVisitWaitsUntilItIsOpenedAndThenRunsOutOnce)
{
    ComeBackAfter(601);
    EXPECT_EQ(Saved().CharacterInFactorySave.CharacterId, "");
    LetAnnVisit();
    Person("Ann").CityCharacterSave->Hearts = 2;
    ComeBackAfter(99 * Hour);
    // Spot lies at x 5: Ann still stands there after 99 hours, since the visit has not been
    // opened.
    EXPECT_EQ(Person("Ann").Object().Position().x, 5);

    App::CharacterHeartJobs().ActivateCharacterInFactory();
    // Once opened, the visit is still on after 23 hours and over after 25. It costs one of the two
    // hearts, and refusing what has already ended must not take the second.
    ComeBackAfter(23 * Hour);
    EXPECT_TRUE(Person("Ann").HaveHeartJob());
    ComeBackAfter(2 * Hour);
    App::CharacterHeartJobs().RefuseHeartJob();
    EXPECT_EQ(Person("Ann").CityCharacterSave->Hearts, 1);
    EXPECT_EQ(Person("Ann").Object().Position().x, 0);
    EXPECT_TRUE(Person("Ann").HasJob());
}

TEST_F(TownspeopleTest, AStrangersVisitEndsWithAWarning)
{
    Saved().CharacterInFactorySave.CharacterId = "Zed";
    RestartRules();
    EXPECT_EQ(Saved().CharacterInFactorySave.CharacterId, "");
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(TownspeopleTest, FullHeartsBringAGiftAndLaterAnother)
{
    for (int visit = 0; visit < 3; ++visit) {
        LetAnnVisit();
        // Hearts are looked at before this visit is completed: 0, then 1, then the full 2 that
        // bring the gift. The third completion leaves them at 2.
        EXPECT_EQ(Person("Ann").HasHeartReward(), visit == 2);
        App::CharacterHeartJobs().CompleteHeartJob(nullptr);
    }
    EXPECT_EQ(Person("Ann").CityCharacterSave->Hearts, 2);

    App::Get<CharacterHeartRewards>().ClaimHeartReward(&Person("Ann"), nullptr);
    // The next gift is due between one and two hours after the claim: none yet after 0.9, and
    // surely one after 0.9 + 1.2 = 2.1.
    ComeBackAfter(0.9 * Hour);
    EXPECT_FALSE(Person("Ann").HasHeartReward());
    ComeBackAfter(1.2 * Hour);
    EXPECT_TRUE(Person("Ann").HasHeartReward());
}

} // namespace
} // namespace grellan
