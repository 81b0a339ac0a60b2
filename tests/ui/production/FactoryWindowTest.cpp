/*
 * Works the factory window by taps and drags: ordering, cancelling, speeding up, claiming,
 * upgrading and discarding recipes. Each test opens the window on a newly built factory and then
 * compares the factory's saved state with the goods held. A Lollipop costs 2 Sugar, so the Sugar
 * left over shows how many orders were paid for or refunded. Many tests let a second action arrive
 * while the first is still running.
 */
#include "game/economy/Storage.h"
#include "host/platform/Screen.h"
#include "ui/production/ProductionTest.h"
#include "ui/windows/factory/UIBuildingStars.h"
#include "ui/windows/factory/UIWindowFactory.h"
#include "ui/windows/factory/UIWindowUpgrade.h"

namespace grellan {
namespace {

class FactoryWindow : public ProductionTest {
protected:
    // Has to run before Order and Used, which need the window and the factory it sets. The 10
    // Sugar pay for five Lollipops.
    void Open(int places)
    {
        Hold("Sugar", 10);
        factory = &BuildFactory(places);
        Play("tap Factory_Lollipop\nwait 1\nexpect screen.windows has UIWindowFactory");
    }

    // Drops every order on Place1, even when that place is taken; the order still goes to a free
    // one.
    void Order(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Play("drag ProductButton_Lollipop Place1\nwait 2");
    }

    int Used() const { return factory->BuildingData->UsedSlotsCount(); }

    // Lit of all.
    static std::pair<int, int> Stars(const UIBuildingStars& row)
    {
        const auto stars = row.Object().GetComponentsInChildren<UIItemStar>();
        // Inactive stars count only in the second number, so a pair of 1 and 5 means one lit star
        // in a row of five.
        return {std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }), std::ssize(stars)};
    }

    Ref<BuildingBehaviour> factory;
};

TEST_F(FactoryWindow, OrdersArePaidForUntilThePlacesAreFull)
{
    Open(2);
    // The third order finds no place and must cost nothing: 10 - 2 x 2 = 6 Sugar. The queue holds
    // one because the product being made is not part of it.
    Order(3);
    EXPECT_TRUE(factory->BuildingData->IsProducing());
    EXPECT_EQ(factory->Save().Queue.size(), 1u);
    EXPECT_EQ(Held("Sugar"), 6);
}

TEST_F(FactoryWindow, AProductComesOutOfItsListAtEveryWindowSize)
{
    Open(5);
    // Tall, wide and very small screens lay the window out differently, and the drag has to work
    // in each.
    for (const Int2 size : {Int2{1080, 2400}, Int2{1280, 720}, Int2{320, 300}}) {
        Screen::Resize(size);
        const int before = Used();
        Play("wait 0.1");
        Order();
        EXPECT_EQ(Used(), before + 1) << size.x;
    }
}

TEST_F(FactoryWindow, NothingIsOrderedByASwipeAMissALockedRecipeOrWithoutInputs)
{
    Open(2);
    // Holding a product shows its time, and sliding to a neighbour is no order. The second drag
    // passes over Place1 but ends elsewhere, which is no order either.
    Play(R"(press ProductButton_Lollipop
            expect screen.texts has 20s
            move ProductButton_LemonDrop
            release
            wait 1
            expect screen.texts lacks 20s
            drag ProductButton_Lollipop Place1 CustomLocked
            wait 1)");
    Hold("Milk", 5);
    Play("drag ProductButton_Caramel Place1");
    // One Sugar is half the price, and it must not be taken.
    Hold("Sugar", 1);
    Order();
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(Held("Sugar"), 1);
}

// The second tap lands while the first product's pull is running, and its own pull ends after the first claim has
// rebuilt the row.
TEST_F(FactoryWindow, QuickTapsOnTwoProductsTakeBothAndADoubleTapTakesOne)
{
    Open(5);
    Order(5);
    // Of five orders one is in production and four wait. Cancelling two leaves a queue of 2 and
    // refunds 2 x 2 = 4 Sugar.
    Play("tap Place2\nwait 0.15\ntap Place3\nwait 3");
    EXPECT_EQ(factory->Save().Queue.size(), 2u);
    EXPECT_EQ(Held("Sugar"), 4);
    // A double tap on one product refunds only once: 4 + 2 = 6 Sugar and one order left in the
    // queue.
    Play("tap Place2\ntap Place2\nwait 3");
    EXPECT_EQ(factory->Save().Queue.size(), 1u);
    EXPECT_EQ(Held("Sugar"), 6);

    // The long absence finishes the two remaining orders, so the taps now claim from the shelf
    // instead of cancelling.
    Play("away 100\nwait 1\ntap Place1\nwait 0.15\ntap Place2\nwait 3");
    EXPECT_EQ(Held("Lollipop"), 2);
    EXPECT_TRUE(factory->Save().Shelf.empty());
    Order(2);
    // Two more are ready, and the double tap takes one: 3 held, one still on the shelf.
    Play("away 100\nwait 1\ntap Place1\ntap Place1\nwait 3");
    EXPECT_EQ(Held("Lollipop"), 3);
    EXPECT_EQ(factory->Save().Shelf.size(), 1u);
}

// Both taps come before either claim, so the first one's goods are not yet in the air when the second is tested.
TEST_F(FactoryWindow, QuickTapsOnTwoProductsTakeOnlyWhatTheStorageHasRoomFor)
{
    Open(2);
    Order(2);
    Play("away 100\nwait 1");
    const int amount = factory->Save().Shelf.front()->ProductDefinition().ProductAmount;
    // Fills the storage until there is room for exactly one product, so the second claim has to be
    // refused and its product stay on the shelf.
    Hold("Sugar", Held("Sugar") + Storage::FreeSpace() - amount);
    int refusals = 0;
    GameEvents::StorageFull.Add(this, [&] { ++refusals; });
    Play("tap Place1\nwait 0.15\ntap Place2\nwait 2");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Held("Lollipop"), amount);
    EXPECT_EQ(factory->Save().Shelf.size(), 1u);
}

TEST_F(FactoryWindow, AProductThatStartsWhileItIsBeingCancelledTakesNoOtherWithIt)
{
    Open(3);
    Order(3);
    // The tap begins to cancel the waiting product, and the 20 that pass let it start production
    // first. Sugar stays at 10 - 3 x 2 = 4, so nothing was cancelled or refunded.
    Play("tap Place2\naway 20\nwait 2");
    EXPECT_EQ(Used(), 3);
    EXPECT_EQ(Held("Sugar"), 4);
}

TEST_F(FactoryWindow, SpeedingUpTakesGemsAndClaimingTakesRoom)
{
    Open(1);
    Order();
    // Without gems the tap must not finish the product; with 3 it does, for one gem.
    Hold("Gem", 0);
    Play("tap ProductionSpeedupButton\nwait 1");
    EXPECT_FALSE(factory->HaveProductInShelf());

    Hold("Gem", 3);
    Play("tap ProductionSpeedupButton\nwait 1");
    EXPECT_EQ(Held("Gem"), 2);

    int refusals = 0;
    GameEvents::StorageFull.Add(this, [&] { ++refusals; });
    // Far more Sugar than the storage takes, so the finished product has nowhere to go.
    Hold("Sugar", 10'000);
    Play("tap Shelf_Lollipop\nwait 1");
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(factory->HaveProductInShelf());
}

TEST_F(FactoryWindow, AnUpgradeOpensAPlaceInTheWindowBehind)
{
    Open(1);
    // One coin short of the price of 20, so the level must not change.
    Hold("Coin", 19);
    Play("tap ButtonAddPlace\nwait 1\ntap UpgradeWindow/ButtonUpgrade\nwait 1");
    EXPECT_EQ(factory->Save().Level, 0);

    Hold("Coin", 20);
    Play("tap UpgradeWindow/ButtonUpgrade\nwait 1\nexpect screen.windows lacks UIWindowUpgrade");
    // The second place is now open, so the offer to add one has moved on to the third.
    EXPECT_TRUE(Scene::Root().Find("Place3/ButtonAddPlace")->IsActive());
    EXPECT_EQ(factory->Save().Level, 1);
    EXPECT_EQ(Held("Coin"), 0);
}

TEST_F(FactoryWindow, EachLevelLightsStarsOfItsOwnAndTheUpgradeOneMore)
{
    Open(1);
    const auto& window = *Scene::FindComponent<UIWindowFactory>();
    const auto& upgrade = *Scene::FindComponent<UIWindowUpgrade>(Include::Inactive);
    for (int level = 0; level <= factory->BuildingData->MaxUpgradeLevel(); ++level) {
        factory->Save().Level = level;
        // The level is written straight into the save, so the window is closed and opened again to
        // show it.
        Play("tap FactoryWindow/ButtonClose\nwait 1\ntap Factory_Lollipop\nwait 1");
        // Level 0 lights one star of five, and the upgrade window two, as it shows the level to be
        // bought.
        EXPECT_EQ(Stars(*window.Stars), std::pair(level + 1, 5)) << "level " << level;
        // The last level has no upgrade to offer, so there is no second window to compare.
        if (!factory->BuildingData->IsUpgradable())
            continue;
        Play("tap ButtonAddPlace\nwait 1\nexpect screen.windows has UIWindowUpgrade");
        EXPECT_EQ(Stars(*upgrade.Stars), std::pair(level + 2, 5)) << "level " << level;
        Play("tap UpgradeWindow/ButtonClose\nwait 1");
    }
}

TEST_F(FactoryWindow, NoUpgradeIsSoldWithoutARowForThePresentLevel)
{
    Open(1);
    for (auto& row : App::Definitions().GetDefinitions().BuildingUpgrades) {
        // Changes the loaded definitions so that the row no longer matches level 0, the factory's
        // present one.
        if (row.Id == "Factory_Lollipop_0")
            row.Level = -1;
    }
    Play("tap ButtonAddPlace\nwait 1\nexpect screen.windows lacks UIWindowUpgrade");
}

// Here the row goes after the window has opened, so the purchase itself has to look it up again
// before taking coins.
TEST_F(FactoryWindow, NothingIsChargedWhenTheRowGoesWhileTheUpgradeIsOffered)
{
    Open(1);
    Hold("Coin", 20);
    Play("tap ButtonAddPlace\nwait 1\nexpect screen.windows has UIWindowUpgrade");
    for (auto& row : App::Definitions().GetDefinitions().BuildingUpgrades) {
        if (row.Id == "Factory_Lollipop_0")
            row.Level = -1;
    }
    Play("tap UpgradeWindow/ButtonUpgrade\nwait 1");
    EXPECT_EQ(Held("Coin"), 20);
    EXPECT_EQ(factory->Save().Level, 0);
}

TEST_F(FactoryWindow, ItSwitchesToAnotherFactoryAndFollowsOnlyThatOne)
{
    SetPlayerLevel(2);
    auto& pastry = BuildFactory(1, "Factory_Pastry", {29, 0, 6});
    Open(1);
    Order();
    // Selects the other factory while the window still shows the first. The first one's order then
    // finishes during the absence, and its offer to take the product must not appear in the window
    // of the second.
    pastry.Select();
    Play("away 100\nwait 1\nexpect screen.texts has Pastry Oven\nexpect screen.texts lacks Take");
}

TEST_F(FactoryWindow, ADragThatLosesItsWindowEndsWithTheIconAtHome)
{
    Open(1);
    Play("press ProductButton_Lollipop\nmove Place1");
    // Closes the window under a drag that has not been released.
    GameEvents::OpenDefaultWindow();
    Play("wait 1\nrelease\nwait 1");
    EXPECT_EQ(Used(), 0);

    factory->Select();
    Play("wait 1");
    // Hanging under Screen would mean that the icon was left where the drag had put it. The order
    // below shows that it can be picked up again.
    EXPECT_NE(Scene::Root().Find("Screen/DragContent")->Parent()->Name(), "Screen");
    Order();
    EXPECT_EQ(Used(), 1);
}

TEST_F(FactoryWindow, ALevelUpDuringADragLeavesTheIconFreeToBeDraggedAgain)
{
    Open(2);
    Play("press ProductButton_Lollipop\nmove Place1");
    App::Resources().AddResource("Xp", 15, true);
    Play("await screen.windows has UIWindowPlayerLevelup\nmove Place2\nrelease\nwait 1\ntap ButtonCollect\nwait 2");
    EXPECT_NE(Scene::Root().Find("Screen/DragContent")->Parent()->Name(), "Screen");

    // Whether the interrupted drag itself placed an order is left open, so the count is compared
    // with this one.
    const int before = Used();
    Order();
    EXPECT_EQ(Used(), before + 1);
}

TEST_F(FactoryWindow, OwnRecipesAreDesignedFromAnEmptySlotAndForgottenInTheBin)
{
    SetPlayerLevel(6);
    Hold("Sugar", 10);
    factory = &BuildFactory(1);
    factory->Save().CustomCandies = {"c;Factory_Lollipop;0;Sugar;Milk;Strawberry;Pinkie"};
    // The drag crosses Place1 on its way, but only the release on Trash counts: the recipe is
    // forgotten, not ordered.
    Play(R"(tap Factory_Lollipop
            wait 1
            press ProductButtonCustom
            move Place1
            move Trash
            release
            wait 1)");
    EXPECT_TRUE(factory->Save().CustomCandies.empty());

    int designs = 0;
    GameEvents::OpenCustomCandy.Add(this, [&] { ++designs; });
    Play("tap ProductButtonCustomEmpty#3");
    EXPECT_EQ(designs, 1);
}

} // namespace

} // namespace grellan
