/*
 * Plays the market, the vendor, the gem shop, the settings, the cheats and the save resets through
 * scripted taps, then checks the save and the screen's texts. The fixture raises the player's
 * level and draws a fresh market before each test. A test then sets exact stocks with Hold, opens
 * windows with Visit or Tap, and reads the outcome through Held, Saved or an "expect" line.
 * Restarts and "away" steps show what outlasts the run and what time changes.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/trade/MarketManager.h"
#include "game/save/SaveData.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "support/GameTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;

class TradeWindowsTest : public GameTest {
protected:
    TradeWindowsTest()
    {
        Play("wait 0.1");
        // The level is written straight into the save, so the unlocks are refreshed by hand, and
        // the market is drawn after them.
        Saved().PlayerSave.Level = 9;
        App::PlayerUnlockBehaviour().Refresh();
        App::MarketManager().SelectMarketItems();
    }

    // Taps each in turn, and lets the windows and the flying icons come to rest.
    void Tap(std::initializer_list<std::string_view> targets)
    {
        for (const std::string_view target : targets)
            Play(fmt::format("tap {}\nwait 2", target));
    }

    void Visit(std::string_view sight) { Play(fmt::format("look Landmarks/{0}\ntap Landmarks/{0}\nwait 1", sight)); }

    std::shared_ptr<BuildingData> BuildFactory()
    {
        const auto& row = App::Definitions().GetBuildingDefinition("Factory_Lollipop");
        const auto factory = BuildingData::CreateNewBuilding(row, {24, 0, 7}, NoRotation);
        Play("away 60\nlook Factory_Lollipop\nwait 1\ntap Factory_Lollipop\nwait 4");
        return factory;
    }

    // Slots count from 0 here and from 1 on the screen: Offer(1) is what "Slot2/Buy" sells.
    static const MarketResourceDefinition& Offer(int slot)
    {
        return App::MarketManager().GetMarketResourceDefinitionForSlot(slot);
    }
    static bool IsSold(int slot) { return App::MarketManager().IsSlotClaimed(slot); }
};

TEST_F(TradeWindowsTest, TheMarketSellsToAPlayerWithCoinsAndRoom)
{
    const auto& offer = Offer(1);
    Hold(offer.Resource, 0);
    // One coin short, so the purchase must be refused.
    Hold("Coin", offer.CostAmount - 1);
    Visit("Market");
    Tap({"Slot2/Buy"});
    EXPECT_FALSE(IsSold(1));

    Hold("Coin", offer.CostAmount);
    // The coins now suffice, which leaves the full storage as the only ground for refusal.
    Hold("Lollipop", 9999);
    Tap({"Slot2/Buy"});
    EXPECT_FALSE(IsSold(1));

    Hold("Lollipop", 0);
    Tap({"Slot2/Buy"});
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_EQ(Held(offer.Resource), offer.ResourceAmount);
    Play("restart 60");
    Visit("Market");
    Play("expect screen.texts has Sold");
}

TEST_F(TradeWindowsTest, AdvertisementsPayForTheFreeSlotAndForANewDraw)
{
    // Copied before any new draw, after which slot 0 may hold another offer.
    const Price gift = Offer(0).Goods();
    Hold(gift.Resource, 0);
    Visit("Market");
    Tap({"Slot1/Buy", "ButtonSkipAd"});
    EXPECT_FALSE(IsSold(0));
    // Tap would wait only 2 seconds; the advertisement has to run to its end before the slot is
    // claimed.
    Play("tap Slot1/Buy\nwait 8");
    EXPECT_TRUE(IsSold(0));
    EXPECT_EQ(Held(gift.Resource), gift.Amount);

    Play("tap ButtonRefresh\nwait 8\nexpect screen.texts lacks Sold\nexpect screen.buttons lacks ButtonRefresh");
    EXPECT_TRUE(App::MarketManager().IsVisited());
    Play("away 3600\nwait 2\nexpect screen.buttons has ButtonRefresh");
}

TEST_F(TradeWindowsTest, ADrawDuringTheAdvertisementStillGivesWhatWasChosen)
{
    const Price gift = Offer(0).Goods();
    Hold(gift.Resource, 0);
    Visit("Market");
    // Two hours pass while the advertisement plays, so the market is drawn anew under it. The
    // goods chosen before are still given, and the new offer in slot 0 stays unclaimed.
    Play("tap Slot1/Buy\nwait 1\naway 7200\nwait 8\nexpect screen.texts lacks Sold");
    EXPECT_EQ(Held(gift.Resource), gift.Amount);
    EXPECT_FALSE(IsSold(0));
}

TEST_F(TradeWindowsTest, AVendorDayEndsWithTheGiftAndStartsOverAtNine)
{
    // Looked up at each call, since the restarts below may replace the save that a kept reference
    // would point into.
    const auto day = []() -> VendorSave& { return Saved().VendorSave; };
    const std::string candy = "c;Factory_Lollipop;0;Sugar;Milk;Mint;Frosty";
    Play("wait 1.1");
    day().Quests.at(0)->Conditions = {{"d;Factory_Lollipop;Milk", 2}};
    day().FinalReward = {"Gear", 7};
    BuildFactory();
    Hold(candy, 2);
    Hold("Coin", 0);
    Hold("Gear", 0);

    Visit("Vendor");
    Tap({"Quest2/Confirm", "Quest1/Confirm", "CandyChoice"});
    Play("expect screen.texts has 0/3\nrestart 0");
    // The choice has narrowed the request to the very candy picked and set its pay, but delivered
    // nothing: the screen still said 0/3.
    EXPECT_THAT(day().Quests[0]->Conditions, ElementsAre(Price{candy, 2}));
    EXPECT_EQ(day().Quests[0]->CoinReward, 2 * CustomCandyData(candy).GetCoinValue());

    int pay = 0;
    for (const auto& quest : day().Quests) {
        pay += quest->CoinReward;
        // One more than asked, so each delivery must leave exactly 1: for an amount of 2, 3 are
        // held. Quest2 is confirmed twice below, and a second delivery would upset both this rest
        // and the pay.
        for (const Price& condition : quest->Conditions)
            Hold(condition.Resource, condition.Amount + 1);
    }
    Visit("Vendor");
    Tap({"Quest1/Confirm", "Quest2/Confirm", "Quest2/Confirm", "Quest3/Confirm", "ButtonReward",
         "GiftPage/ButtonClaim"});
    EXPECT_EQ(Held("Coin"), pay);
    EXPECT_EQ(Held("Gear"), 7);
    for (const auto& quest : day().Quests)
        EXPECT_EQ(Held(quest->Conditions[0].Resource), 1);

    Visit("Vendor");
    Play("expect screen.windows lacks UIWindowVendor\ntree VendorBubble\naway 86400");
    Visit("Vendor");
    Play("expect screen.texts has 0/3");
}

TEST_F(TradeWindowsTest, AnOpenVendorWindowFollowsTheDayAndATesterNeedsNoGoods)
{
    // No goods are held for the quest here; being a tester is what lets it through.
    App::Player().SetTester(true);
    Visit("Vendor");
    Tap({"Quest2/Confirm"});
    // The window stays open over the change of day, so the count must fall back without another
    // visit.
    Play("expect screen.texts has 1/3\naway 86400\nwait 1.1\nexpect screen.texts has 0/3");
}

TEST_F(TradeWindowsTest, TheShopShowsNewOffersUntilTheyAreBoughtOrOver)
{
    const auto factory = BuildFactory();
    Hold("Gem", 30);
    Hold("Coin", 0);
    TutorialEvents::TutorialCustomTriggerEvent("TutorialEnded");
    GameEvents::PlayerLevelUpClaimed();
    Play("wait 1\nexpect screen.texts has Beginner's Pack\nexpect screen.texts has Gardener's Pack");
    Play("away 86402\nwait 0.1\nexpect screen.texts has --");

    Tap({"StarterPack/Buy"});
    Play("expect screen.texts lacks Beginner's Pack\nexpect screen.texts lacks Gardener's Pack");
    EXPECT_EQ(factory->SlotsCount(), 2);
    EXPECT_EQ(Held("Coin"), 250);

    Tap({"CoinPouch/Buy"});
    EXPECT_EQ(Held("Gem"), 5);
    Tap({"CoinPouch/Buy"});
    // The second pouch takes the last 5 gems. At one price for both, 10 were left after the pack,
    // which thus took 20 of the 30; the coins rise from 250 to 450, 100 a pouch.
    EXPECT_EQ(Held("Gem"), 0);
    EXPECT_EQ(Held("Coin"), 450);
}

TEST_F(TradeWindowsTest, TheShopStaysInTheMenuWhenItsBadgeGoes)
{
    GameEvents::PlayerLevelUpClaimed();
    Play("wait 1\ntap GemShop/ButtonClose\nwait 1\ntree ButtonShop/Badge");
    Play("away 86402\nwait 1.1");
    // "tree" fails on an object that is not active, so the same command that passed above now
    // proves the badge gone.
    EXPECT_THAT([&] { Play("tree ButtonShop/Badge"); }, FailsWith("no active"));
    Play("tap ButtonShop\nexpect screen.windows has UIWindowGemShop");
}

TEST_F(TradeWindowsTest, SettingsSwitchSoundAndOpenOnlyConfiguredPages)
{
    std::vector<std::string> opened;
    Device::UrlOpened.Add(this, [&](const std::string& address) { opened.push_back(address); });
    Configuration::Set("PortalHost", "https://portal.invalid");
    // Music is switched once and ends off; sound is switched twice and ends on. Only the terms
    // page has an address to open once PortalHost is set.
    Tap({"ButtonSettings", "Settings/Music", "Settings/Sound", "Settings/Sound", "TermsLink", "FeedbackLink"});
    EXPECT_THAT(opened, ElementsAre("https://portal.invalid/en/eula"));
    Play("expect screen.texts has This page is not configured.\nrestart 0");
    EXPECT_FALSE(Saved().SettingsSave.MusicOn);
    EXPECT_TRUE(Saved().SettingsSave.SoundOn);
}

TEST_F(TradeWindowsTest, CheatsGrantWholeNumbersPastTheStorageLimit)
{
    Hold("Sugar", 9999);
    Tap({"ButtonSettings", "Settings/ButtonCheats", "CheatSugar/Grant"});
    for (const char* typed : {"lots", "-4", "2.5", "90"})
        Play(fmt::format("tap CheatSugar/Amount\ntype {}\ntap CheatSugar/Grant\nwait 3", typed));
    // 9999 + 10 + 90: the first tap grants the preset 10, and of the typed amounts only "90"
    // counts.
    EXPECT_EQ(Held("Sugar"), 10099);
    EXPECT_TRUE(App::Player().IsTester());
    Play("tree PerformanceOverlay");
}

TEST_F(TradeWindowsTest, EveryResetAsksFirstAndGivesTheStartingStock)
{
    const int startingCoins = Held("Coin");
    for (const std::string_view way : {"", "ButtonAbout", "Settings/ButtonCheats"}) {
        Hold("Coin", 777);
        Tap({"ButtonSettings"});
        if (!way.empty())
            Tap({way});
        const auto reset = way.empty()            ? "Settings/EraseProgress"
                           : way == "ButtonAbout" ? "About/EraseProgress"
                                                  : "EraseSave";
        // Declined once, then asked again: with the question open, the coins must still be
        // untouched.
        Tap({reset, "ButtonKeep", reset});
        EXPECT_EQ(Held("Coin"), 777);
        Play("tap EraseForGood");
        // Checked before the next Play, which starts the game again on the new save.
        EXPECT_FALSE(driver.IsRunning());
        Play("expect state.save.PlayerSave.Level == 1");
        EXPECT_EQ(Held("Coin"), startingCoins);
    }
}

} // namespace

} // namespace grellan
