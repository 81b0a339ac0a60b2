/*
 * Claims and spends goods through game events and checks the amounts held against the icons still
 * flying. An amount is credited as its icons land, so the tests look both during the flight and
 * after it. They also cover the storage limit, interruptions by a pause or restart, and the
 * counters that show the goods.
 */
#include "game/definitions/Definitions.h"
#include "game/economy/Storage.h"
#include "host/core/Lists.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/counters/UIStorageShortcut.h"

namespace grellan {

namespace {

class FlyingResourcesTest : public HudTest {
protected:
    static int InTheAir() { return Scene::Root().Find("FlyingResources")->ChildCount(); }
};

TEST_F(FlyingResourcesTest, AnAmountArrivesInPartsAsItsIconsLand)
{
    // Up to ten coins fly as one icon each. Larger amounts share icons: 30 takes ten, while 11 and
    // 25, which ten does not divide, take eleven. A negative amount shows no icon and leaves the
    // holding as it was.
    for (const auto& [amount, icons] : {std::pair(7, 7), {10, 10}, {11, 11}, {25, 11}, {30, 10}, {-3, 0}}) {
        const int before = Held("Coin");
        Claim({{"Coin", amount}});
        EXPECT_EQ(InTheAir(), icons) << amount;
        Play("wait 0.25");
        EXPECT_EQ(Held("Coin"), before);
        Play("wait 2");
        EXPECT_EQ(Held("Coin"), before + std::max(amount, 0));
        EXPECT_EQ(InTheAir(), 0);
        EXPECT_EQ(Find<Text>("Counters/Coins/Amount").GetText(), std::to_string(Held("Coin")));
    }
}

TEST_F(FlyingResourcesTest, GainsStopAtTheStorageLimitUnlessTheyOverrideItAndCostsAtZero)
{
    // Fills the storage with Wheat up to four free places, so only 4 of the 10 Sugar claimed next
    // can stay.
    Give("Wheat", Storage::FreeSpace() - 4);
    Claim({{"Sugar", 10}});
    Play("wait 2");
    EXPECT_EQ(Held("Sugar"), 4);

    // The storage is full by now, so these 2 get in only through the override: 4 + 2 = 6.
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = Price{"Sugar", 2}, .OverrideStorageLimit = true}));
    Play("wait 2");
    EXPECT_EQ(Held("Sugar"), 6);

    GameEvents::ResourceUsed(MakeClaim({.PriceList = Price{"Sugar", 10}}));
    Play("wait 2");
    EXPECT_EQ(Held("Sugar"), 0);
}

TEST_F(FlyingResourcesTest, IconsInTheAirLandExactlyOnceBeforeTheSaveIsWritten)
{
    const int coins = Held("Coin"), gems = Held("Gem");
    // Both rounds make the same claims, so the totals below are doubled: 2 x 125 Coin, 2 x 3 Sugar
    // and 2 x 2 Gem spent.
    for (const char* interruption : {"away 5", "restart 5"}) {
        Claim({{"Coin", 125}, {"Sugar", 3}});
        GameEvents::ResourceUsed(MakeClaim({.PriceList = Price{"Gem", 2}}));
        Play("wait 0.9");
        // Without icons in flight the interruption would prove nothing.
        ASSERT_GT(InTheAir(), 0);
        Play(interruption);
        EXPECT_EQ(InTheAir(), 0);
        // Gives an icon that had been credited early the time to land again, which the totals
        // would show.
        Play("wait 2");
    }
    EXPECT_EQ(Held("Coin"), coins + 250);
    EXPECT_EQ(Held("Sugar"), 6);
    EXPECT_EQ(Held("Gem"), gems - 4);
}

TEST_F(FlyingResourcesTest, AMixedClaimReportsItsGemsOnce)
{
    std::vector<int> reports;
    GameEvents::GemsChanged.Add(this, [&](int amount, const auto&, int, const auto&) { reports.push_back(amount); });
    Claim({{"Gem", 25}, {"Coin", 100}});
    Play("wait 2");
    EXPECT_THAT(reports, testing::ElementsAre(25));
}

TEST_F(FlyingResourcesTest, TheStorageShortcutStaysUntilAWhileAfterTheLastGoods)
{
    // Coins alone must not bring up the shortcut, which shows the storage count.
    Claim({{"Coin", 1}});
    Play("wait 1\nexpect screen.texts lacks 0/60");
    Claim({{"Sugar", 1}});
    Play("wait 2\nexpect screen.texts has 1/60");
    EXPECT_EQ(Find<UIStorageShortcut>("StorageShortcut/Dock").Slider->GetValue(), 10);
    Claim({{"Coin", 1}, {"Sugar", 1}});
    Play("wait 2.5\nexpect screen.texts has 2/60\nwait 1.5\nexpect screen.texts lacks 2/60");
}

TEST_F(FlyingResourcesTest, ToolsLandOnCountersOfTheirOwnAndAreListedInThePantry)
{
    std::vector<Price> supplies;
    for (const auto& row : App::Definitions().GetDefinitions().Resources) {
        // Tops each supply up to a number of its own, 70, 71, 72 and so on, so every counter can
        // be told apart by its text.
        if (row.ResourceType == "tool" || row.ResourceType == "material")
            supplies.push_back({row.Id, 70 + Count(supplies) - Held(row.Id)});
    }
    const auto expectAllShown = [&] {
        for (int i = 0; i < Count(supplies); ++i)
            Play(fmt::format("expect screen.texts has {}", 70 + i));
    };
    Claim(supplies);
    Play("wait 2.5");
    expectAllShown();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    // The counters must be gone before the pantry opens, or their numbers would be mistaken for
    // its list.
    Play("wait 2\nexpect screen.texts lacks 70\nlook Built/Storage\ntap Built/Storage\nwait 1");
    expectAllShown();
}

} // namespace

} // namespace grellan
