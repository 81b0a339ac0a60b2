/*
 * Checks three traders: offers that are bought for gems, a market whose slots are drawn anew after
 * a set period, and a vendor with daily quests. Each fixture fills its tables, then starts the
 * rules with its manager, and the tests follow the outcome in the save and the held amounts. Much
 * depends on time: skipping the clock lets it pass in a running game, and restarting with a number
 * of seconds lets it pass while away. Levels matter as well, since they open offers, slots and the
 * vendor.
 */
#include "framework/TutorialEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/economy/trade/MarketManager.h"
#include "game/economy/trade/OfferManager.h"
#include "game/economy/trade/VendorManager.h"
#include "host/core/Clock.h"
#include "support/RulesTest.h"
#include "support/TimeZone.h"

namespace grellan {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class OffersTest : public RulesTest {
protected:
    OffersTest()
    {
        SetTable("Resources", "[{Id: Coin}, {Id: Gem}, {Id: Xp}, {Id: Jam, Storage: true}, {Id: Axe, UseFlyUI: true}]");
        SetTable("Offers", R"([
            {Id: Late, ProductId: late, Order: 3, Duration: 7200, ConditionType: Levelup, ConditionValue: "3"},
            {Id: Early, ProductId: early, Order: 2, Duration: 3600, ConditionType: Levelup, ConditionValue: "2",
             PriceId: Gem, PriceAmount: 1},
            {Id: Starter, ProductId: starter, Order: 1, ConditionType: TutorialEnded, SpecialReward: BonusSlot,
             PriceId: Gem, PriceAmount: 3.5, Reward1Id: Jam, Reward1Amount: 80, Reward3Id: Axe, Reward3Amount: 2},
            {Id: Gems, ProductId: gems, Order: 4, IsPermanent: true, PriceId: Gem, PriceAmount: 2.5,
             Reward1Id: Coin, Reward1Amount: 100, SpecialReward: BonusSlot},
            {Id: Coins, ProductId: coins, Order: 4, IsPermanent: true, PriceId: Coin, PriceAmount: 1,
             Reward1Id: Gem, Reward1Amount: 100}])");
        StartRules("/Offers: {OfferManager: {}}");
    }

    // Writes the level without any Xp and raises the claim by hand, the event on which offers for
    // a level come out.
    static void ClaimLevel(int level)
    {
        Saved().PlayerSave.Level = level;
        GameEvents::PlayerLevelUpClaimed();
    }

    static std::vector<std::string> OnSale()
    {
        std::vector<std::string> ids;
        for (const OfferObject& offer : OfferManager::GetCurrentOfferList())
            ids.push_back(offer.definition->Id);
        return ids;
    }

    static void Buy(const std::string& id)
    {
        App::Offers().BuyOffer(App::Definitions().GetOfferDefinition(id), Saved().OffersSave.GetOfferById(id), {});
    }
};

TEST_F(OffersTest, ATimedOfferComesOnceAndGoesAtItsEnd)
{
    EXPECT_THAT(OnSale(), ElementsAre("Gems", "Coins"));
    EXPECT_FALSE(App::Offers().thereIsOffer());
    ClaimLevel(3);
    // Level 3 brings the offer for level 2 as well, sorted by Order and not by row. Half an hour
    // later Early, the nearest to its end, has 1800 of its 3600 seconds left.
    EXPECT_THAT(OnSale(), ElementsAre("Early", "Late", "Gems", "Coins"));
    Clock::Skip(Hour / 2);
    EXPECT_EQ(Saved().OffersSave.timerToNearestOffer(), 1800);

    RestartRules(Hour);
    // An hour and a half has gone: Early, with one hour, is over, and claiming the level again
    // must not bring it back, while Late runs for two.
    ClaimLevel(3);
    EXPECT_THAT(OnSale(), ElementsAre("Late", "Gems", "Coins"));
    Give("Gem", 5);
    Buy("Early");
    EXPECT_THAT(TakeErrors(), ElementsAre("Offer no longer active: Early"));
    EXPECT_EQ(Held("Gem"), 5);

    Clock::Skip(Hour);
    EXPECT_FALSE(App::Offers().thereIsOffer());
    EXPECT_EQ(Saved().OffersSave.timerToNearestOffer(), 0);
}

TEST_F(OffersTest, AGeneratedOfferIsSoldOnce)
{
    TutorialEvents::TutorialCustomTriggerEvent("SomethingElse");
    EXPECT_FALSE(App::Offers().thereIsOffer());
    TutorialEvents::TutorialCustomTriggerEvent("TutorialEnded");
    std::vector<Price> flying;
    GameEvents::ResourceClaimed.Add(
        this, [&](const std::shared_ptr<EventResourceClaimed>& claim) { flying = claim->PriceList.Prices(); });

    Give("Gem", 3);
    Buy("Starter");
    EXPECT_TRUE(App::Offers().thereIsOffer()) << "3.5 gems are 4";
    Give("Gem", 6);
    Buy("Starter");
    Buy("Starter");
    EXPECT_THAT(TakeErrors(), ElementsAre("Offer already purchased: Starter"));
    EXPECT_EQ(Held("Gem"), 5);
    EXPECT_EQ(Held("Jam"), 80) << "past the storage limit";
    EXPECT_THAT(flying, ElementsAre(Price{"Axe", 2}));
    EXPECT_TRUE(Saved().BeginnersPackBought);
    EXPECT_FALSE(App::Offers().thereIsOffer());
}

TEST_F(OffersTest, PermanentOffersSellAgainButOnlyForGems)
{
    // 2.5 gems are charged as 2, since halves go to the even number, just as 3.5 went to 4 above.
    // So 4 gems pay twice and the third purchase finds none left. Coins is priced in coins and is
    // not sold, or 100 gems would be held.
    Give("Gem", 4);
    for (const char* id : {"Gems", "Gems", "Gems", "Coins"})
        Buy(id);
    EXPECT_EQ(Held("Gem"), 0);
    EXPECT_EQ(Held("Coin"), 210);
    EXPECT_FALSE(Saved().BeginnersPackBought);
}

class MarketTest : public RulesTest {
protected:
    MarketTest()
    {
        SetTable("Variables", "[{Id: MarketRefresh, FloatValue: 7200}]");
        SetTable("Market", R"([
            {Id: 1, Slot: 1, Resource: Milk, ResourceAmount: 3, CostResource: Coin, CostAmount: 7, LevelTo: 1},
            {Id: 2, Slot: 1, Resource: Jam, CostResource: Coin, LevelFrom: 2},
            {Id: 3, Slot: 2, Resource: Jam, CostResource: Coin, LevelFrom: 3},
            {Id: 4, Slot: 2, Resource: Jam, CostResource: Coin, LevelFrom: 2}])");
        StartRules("/Market: {MarketManager: {}}");
    }

    static MarketManager& Market() { return App::MarketManager(); }
    static double SecondsLeft() { return Market().GetRefreshTask()->DurationLeft().TotalSeconds(); }
};

TEST_F(MarketTest, ALevelUpFillsOnlyTheEmptySlots)
{
    // An item is the Id of a row, 0 for an empty slot, and turns negative once claimed. The table
    // counts slots from 1, the list from 0.
    EXPECT_THAT(Saved().MarketSave.Items, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(Market().GetUnlockLevelForSlot(1), 2);
    Market().BuySlot(0);
    EXPECT_EQ(Held("Milk"), 3);
    EXPECT_FALSE(Market().HaveEnoughResourcesForSlot(0));
    Market().MarkSlotClaimed(0);

    Give("Xp", 100);
    Run(1);
    // Slot 0 keeps its claimed row, although row 2 would now suit it. Slot 1 gets row 4, as row 3
    // waits for level 3.
    EXPECT_THAT(Saved().MarketSave.Items, ElementsAre(-1, 4, 0, 0, 0, 0));
    EXPECT_EQ(Market().GetMarketResourceDefinitionForSlot(0).Id, 1);
}

TEST_F(MarketTest, ADrawLastsAFullPeriodAcrossRestarts)
{
    Market().VisitMarket();
    Market().MarkSlotClaimed(0);
    RestartRules(2 * Hour - 5);
    EXPECT_TRUE(Market().IsSlotClaimed(0));
    EXPECT_TRUE(Market().IsVisited());
    Run(6);
    EXPECT_TRUE(Market().IsSlotUnlocked(0));
    EXPECT_FALSE(Market().IsVisited());

    Market().MarkSlotClaimed(0);
    RestartRules(101 * Hour);
    Frames();
    EXPECT_TRUE(Market().IsSlotUnlocked(0));
    // 101 hours are 50 periods and one hour more. A new draw starts on return with its full two
    // hours, not with the one hour that a running schedule would have left.
    EXPECT_NEAR(SecondsLeft(), 2 * Hour, 1);
}

TEST_F(MarketTest, TheEndOfAReplacedDrawChangesNothing)
{
    Clock::Skip(2 * Hour - 5);
    Market().MarketButtonRefresh();
    Market().SelectMarketItems();
    Market().MarkSlotClaimed(0);
    // The first draw would have ended after 5 of these 40 seconds; were its end still acted on,
    // the claimed slot would be drawn again.
    Run(40);
    EXPECT_TRUE(Market().IsSlotClaimed(0));
    EXPECT_FALSE(Market().IsRefreshableByAd());
    RestartRules(Hour);
    Frames();
    EXPECT_TRUE(Market().IsRefreshableByAd());
}

TEST_F(MarketTest, ASlotThatNamesNoRowIsEmptied)
{
    Market().MarkSlotClaimed(0);
    // -1 is row 1, claimed, and stays. The smallest int has no positive counterpart to look up,
    // and 99 has no row: both slots become 0, with a warning each.
    Saved().MarketSave.Items = {-1, std::numeric_limits<int>::min(), 99, 0, 0, 0};
    RestartRules();
    EXPECT_THAT(Saved().MarketSave.Items, ElementsAre(-1, 0, 0, 0, 0, 0));
    EXPECT_EQ(TakeWarnings().size(), 2);
}

class MarketPeriodTest : public RulesTest, public testing::WithParamInterface<const char*> {};

TEST_P(MarketPeriodTest, ADrawThatIsOverAtOnceStopsTheStart)
{
    SetTable("Variables", fmt::format("[{{Id: MarketRefresh, FloatValue: {}}}]", GetParam()));
    EXPECT_THAT(TryStartRules("/Market: {MarketManager: {}}").value_or(""), testing::HasSubstr("MarketRefresh"));
}

INSTANTIATE_TEST_SUITE_P(Market, MarketPeriodTest, testing::Values("0", "-7200"));

class VendorTest : public RulesTest {
protected:
    VendorTest()
    {
        SetTable("Resources",
                 R"([{Id: Coin}, {Id: Xp}, {Id: Jam, ResourceType: product}, {Id: Pie, ResourceType: product},
            {Id: Milk, ResourceType: raw}, {Id: Mint, ResourceType: raw}, {Id: Bees, ResourceType: raw}])");
        SetTable("Products", R"([{ProductId: Pie, CoinValue: 1}, {ProductId: Jam, CoinValue: 12},
            {ProductId: Milk, CoinValue: 5}, {ProductId: Mint, CoinValue: 20}, {ProductId: Bees, CoinValue: 1}])");
        SetTable("PlayerLevel", R"([{Level: 1, Xp: 100, UnlockProducts: "Jam,Milk,Mint"},
            {Level: 2, Xp: 100, UnlockFeature: Vendor}, {Level: 3, Xp: 100, UnlockProducts: "Pie,Bees"}])");
        SetTable("VendorFinalRewards", "[{Id: Purse, Weight: 1, RewardId: Coin, RewardAmount: 9}]");
        SetTable("Buildings", "[{Id: Factory}]");
    }

    void Start(int level, int materials = 2)
    {
        SetTable("VendorQuests", fmt::format(R"([{{Id: c, Condition: CustomCandy, LevelEnd: 9, Amount: 2}},
            {{Id: p, Condition: Product, LevelEnd: 9, CoinValue: 100, AmountMax: 9, RewardCoef: 1.5}},
            {{Id: m, Condition: Material, LevelEnd: 9, CoinValue: 100, AmountMax: 10, RewardCoef: 1,
              ConditionsCount: {}}}])",
                                             materials));
        SetNewPlayer(fmt::format("{{PlayerSave: {{Level: {}}}}}", level));
        StartRules("/Vendor: {VendorManager: {}}");
        AwaitTick();
    }

    void AwaitTick()
    {
        // Provided anew for each wait, as restarts come in between. 1.1 seconds are just enough
        // for a one-second tick to fall in.
        GameEvents::GetVendorCustomCandy.Provide(this, [] { return std::vector<Price>{{"d;Factory;Milk", 1}}; });
        Run(1.1f);
    }

    // Whether a new day has begun by that time of the local clock.
    bool ChangesBy(DateTime time, bool restart = false)
    {
        // The flag serves as a marker: a new day clears it. The step is worked out from the
        // present, so successive calls must go forward in time.
        Saved().VendorSave.IsFinalRewardClaimed = true;
        const double seconds = (time.ToUniversalTime() - Clock::UtcNow()).TotalSeconds();
        restart ? RestartRules(seconds) : Clock::Skip(seconds);
        AwaitTick();
        return !Saved().VendorSave.IsFinalRewardClaimed;
    }

    static const VendorQuestSave& Quest(int index) { return *Saved().VendorSave.Quests.at(index); }
};

TEST_F(VendorTest, NothingHappensWhileItIsLocked)
{
    Start(1);
    EXPECT_TRUE(Saved().VendorSave.Quests.empty());
}

TEST_F(VendorTest, ADayAsksForUnlockedGoodsByTheirValue)
{
    Start(2);
    EXPECT_THAT(Quest(0).Conditions, ElementsAre(Price{"d;Factory;Milk", 2}));
    EXPECT_EQ(Quest(0).CoinReward, 0);
    // 100 / 12 rounds down to 8 Jam, paid 8 * 12 * 1.5 = 144. Pie is locked until level 3.
    EXPECT_THAT(Quest(1).Conditions, ElementsAre(Price{"Jam", 8}));
    EXPECT_EQ(Quest(1).CoinReward, 144);
    // Value and AmountMax are both shared between two materials, 50 coins and 5 pieces each. Milk
    // could be 10 by value and is held to 5; Mint is 50 / 20, so 2. The pay is 25 + 40.
    EXPECT_THAT(Quest(2).Conditions, UnorderedElementsAre(Price{"Milk", 5}, Price{"Mint", 2}));
    EXPECT_EQ(Quest(2).CoinReward, 65);
    EXPECT_EQ(Saved().VendorSave.FinalReward, (Price{"Coin", 9}));
}

TEST_F(VendorTest, AQuestTakesTheMaterialsThereAre)
{
    Start(2, 3);
    // Bees are locked, so only two materials are there, but the shares are still thirds: 33 coins
    // and 3 pieces. Milk is held to 3, and Mint is 33 / 20, so 1.
    EXPECT_THAT(Quest(2).Conditions, UnorderedElementsAre(Price{"Milk", 3}, Price{"Mint", 1}));
}

// The clocks go forward on the 29th of March and back on the 25th of October.
TEST_F(VendorTest, TheDayChangesAtNineByTheLocalClock)
{
    const TimeZone zone(TimeZone::CentralEurope);
    Start(2);
    EXPECT_TRUE(ChangesBy({2026, 3, 28, 8, 0}));
    EXPECT_TRUE(ChangesBy({2026, 3, 28, 9, 0}));
    EXPECT_FALSE(ChangesBy({2026, 3, 28, 23, 59}));
    // Nine hours and a minute by the clock, but one hour is left out that night, so only eight and
    // a minute pass.
    EXPECT_NEAR(VendorManager::TimeToNextDay().TotalSeconds(), 8 * 3600 + 60, 5);
    EXPECT_FALSE(ChangesBy({2026, 3, 29, 8, 59, 30}, true));
    EXPECT_NEAR(VendorManager::TimeToNextDay().TotalSeconds(), 28.5, 0.5);
    EXPECT_TRUE(ChangesBy({2026, 3, 29, 9, 0}));
    EXPECT_FALSE(ChangesBy({2026, 3, 29, 10, 0}, true));

    EXPECT_TRUE(ChangesBy({2026, 10, 24, 9, 0}, true));
    // 24.5 hours after the last change, yet still the same day, for the clock went back; counting
    // 24 hours would change it too early.
    EXPECT_FALSE(ChangesBy({2026, 10, 25, 8, 30}));
    EXPECT_TRUE(ChangesBy({2026, 10, 25, 9, 30}, true));
    // A new day replaces the quests instead of adding to them.
    EXPECT_EQ(Saved().VendorSave.Quests.size(), 3);
}

} // namespace

} // namespace grellan
