/*
 * Plays the storage window through scripted taps and checks the stock and the limit afterwards.
 * Each test sets up its goods first, then opens the window, as the scripts rely on its buttons
 * being on screen.
 */
#include "game/definitions/Definitions.h"
#include "game/economy/Storage.h"
#include "ui/hud/HudTest.h"

namespace grellan {

namespace {

class StorageWindowTest : public HudTest {
protected:
    void OpenStorage() { Play("look Storage\ntap Storage\nwait 1"); }
};

TEST_F(StorageWindowTest, DiscardingTheLastOfAGoodClosesThePanelAndRemovesItsSlot)
{
    Give("Sugar", 2);
    Give("Wheat", 35);
    OpenStorage();
    Play(R"(expect screen.texts has 37/60
            tap Stored_Sugar
            tap ButtonDiscard
            expect screen.buttons has ButtonDiscard
            tap ButtonDiscard
            expect screen.buttons lacks ButtonDiscard
            expect screen.buttons lacks Stored_Sugar
            expect screen.texts has 35/60
            tap StorageWindow/ButtonClose
            await screen.buttons has ButtonBuildMenu)");
    // The first tap on the discard button leaves it standing, the second empties the slot: 37
    // falls by the 2 Sugar to 35.
    EXPECT_EQ(Held("Sugar"), 0);
}

TEST_F(StorageWindowTest, MissingMaterialsAreBoughtWithGemsAndTheUpgradeIsConfirmedAgain)
{
    // Leaves exactly 2 gems, one short of a nail, so the first purchase must change nothing.
    App::Resources().RemoveResource("Gem", Held("Gem") - 2);
    OpenStorage();
    Play("tap ButtonEnlarge\nwait 1\ntap StorageUpgrade/ButtonUpgrade\nwait 1\ntap BuyMissing/ButtonBuy\nwait 1");
    EXPECT_EQ(Held("Nail"), 0) << "a nail costs 3 gems";
    EXPECT_EQ(Held("Plank"), 1);

    Give("Gem", 2);
    Play("tap BuyMissing/ButtonBuy\nwait 1");
    EXPECT_EQ(Held("Gem"), 1);
    EXPECT_EQ(Held("Nail"), 1);
    // Buying the nail uses 3 of the 4 gems but doesn't start the upgrade. That takes another tap,
    // which uses up the nail and the plank.
    EXPECT_EQ(Storage::Limit(), 60);

    Play("tap StorageUpgrade/ButtonUpgrade\nwait 1\nexpect screen.texts has 0/85");
    EXPECT_EQ(Held("Nail") + Held("Plank"), 0);
}

TEST_F(StorageWindowTest, NothingIsChargedForAnUpgradeWhoseRowIsMissing)
{
    Give("Nail", 1);
    OpenStorage();
    Play("tap ButtonEnlarge\nwait 1");
    auto& rows = App::Definitions().GetDefinitions().BuildingUpgrades;
    // No row answers for level 0 any more, though the materials suffice.
    std::ranges::find(rows, "Storage_0", &BuildingUpgradeDefinition::Id)->Level = -1;
    Play("tap StorageUpgrade/ButtonUpgrade\nwait 1");
    EXPECT_EQ(Held("Nail") + Held("Plank"), 2);
    EXPECT_EQ(Storage::CurrentLevel(), 0);
}

} // namespace

} // namespace grellan
