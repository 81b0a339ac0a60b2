/*
 * Plays through the build menu, the level windows and the messages of the running game, mostly by
 * scripted taps followed by checks of the texts on screen. Several tests first bring the town or
 * the player's level into a rare state, such as every building placed or the last level reached.
 * Those that write the level into the save restart the game, so that it starts from that level.
 */
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/save/SaveData.h"
#include "game/save/records/BuildingData.h"
#include "host/data/Json.h"
#include "host/widgets/Slider.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/navigation/UIBuildingsList.h"
#include "ui/hud/navigation/UINavigation.h"

namespace grellan {

namespace {

using MenuTest = HudTest;

// The wait of 0.35 is meant to leave the first category half filled. Items of it that arrived late
// would raise the child count above 3.
TEST_F(MenuTest, ChoosingACategoryWhileAnotherIsFillingShowsOnlyTheNewOne)
{
    auto& list = Find<UIBuildingsList>("BuildList");
    list.ShowCategory("Decoration");
    Play("wait 0.35");
    list.ShowCategory("Ecolab");
    Play("wait 2\nexpect screen.texts has More unlocks at level 2\nexpect screen.texts has 4/4");
    EXPECT_EQ(list.Container->ChildCount(), 3);
}

// A factory at its limit leaves the list, so at the end the list would be a bare shelf.
TEST_F(MenuTest, TheFactoriesSayWhenEveryOneIsBuilt)
{
    float x = 8;
    for (const auto& building : App::Definitions().GetDefinitions().Buildings) {
        // Places one of each factory directly, without the menu. Each step of 4 in x gives the
        // next one a spot of its own, starting at 12.
        if (building.UiList == Constants::CategoryBuilding)
            BuildingData::CreateNewBuilding(building, {x += 4, 0, 30}, NoRotation);
    }
    Play(R"(tap ButtonBuildMenu
            wait 1
            tap ButtonBuildings
            wait 2
            expect screen.texts lacks Drag one up into the town)");
    // Searches the printed list of texts, so the sentence is also found inside a longer text.
    EXPECT_THAT(PrintJson(Play("screen")["texts"]), testing::HasSubstr("Every factory is built!"));
    auto& list = Find<UIBuildingsList>("BuildList");
    EXPECT_EQ(list.Container->ChildCount(), 0);

    list.ShowCategory("Decoration");
    Play("wait 1\nexpect screen.texts has Drag one up into the town");
    EXPECT_THAT(PrintJson(Play("screen")["texts"]), testing::Not(testing::HasSubstr("Every factory")));
}

// Items that are locked or at their limit stay listed, but then none of them can be taken.
TEST_F(MenuTest, AListWithNothingToTakeSaysWhenThereWillBe)
{
    // The captured x lives on between calls, so buildings of a later call stand beyond those of an
    // earlier one.
    auto buildAll = [x = 8.f](std::string_view category) mutable {
        for (const auto& building : App::Definitions().GetDefinitions().Buildings) {
            // Asks again after each placement, so one kind is repeated until it reaches its limit.
            // The loop relies on new buildings counting towards that limit at once.
            while (building.UiList == category && GameEvents::IsBuildingUnlocked(building.Id) &&
                   GameEvents::IsBuildingLimitOk(building))
                BuildingData::CreateNewBuilding(building, {x += 4, 0, 30}, NoRotation);
        }
    };
    buildAll(Constants::CategoryBuilding);
    Play(R"(tap ButtonBuildMenu
            wait 1
            tap ButtonBuildings
            wait 2
            expect screen.texts has Unlocks at level 2)");
    auto& list = Find<UIBuildingsList>("BuildList");
    EXPECT_EQ(list.DragHint->GetText(), "The next one unlocks at level 2");
    // The fields are at the level's limit.
    list.ShowCategory("Ecolab");
    EXPECT_EQ(list.DragHint->GetText(), "The next one unlocks at level 2");
    // Decoration was not built up, so it still has something to take and shows the ordinary hint.
    list.ShowCategory("Decoration");
    EXPECT_EQ(list.DragHint->GetText(), "Drag one up into the town");

    // A high level removes the locks, so that after building all that is allowed no later level
    // can be promised and the hint changes to the limit.
    App::CurrentSaveData().PlayerSave.Level = 25;
    Play("restart 0\nwait 1");
    buildAll("Ecolab");
    Find<UIBuildingsList>("BuildList").ShowCategory("Ecolab");
    EXPECT_EQ(Find<UIBuildingsList>("BuildList").DragHint->GetText(), "Max limit reached");
}

// The tap at a bare point and the restart both come before the reward is collected. The window
// must be there again afterwards, and the 55 coins must be paid exactly once.
TEST_F(MenuTest, ALevelUpPaysItsRewardsAndMarksWhatIsNew)
{
    const int coins = Held("Coin");
    Claim({{"Xp", 15}});
    Play(R"(await screen.windows has UIWindowPlayerLevelup
            wait 1
            tap 10,900
            restart 1
            await screen.texts has Pastry Oven
            wait 1
            tap ButtonCollect
            wait 2
            expect screen.windows lacks UIWindowPlayerLevelup)");
    EXPECT_EQ(App::Player().GetCurrentLevel(), 2);
    EXPECT_EQ(Held("Coin"), coins + 55);

    // A factory, a fence and one more field
    const auto& navigation = Find<UINavigation>("Navigation");
    const Ref<Text> badge = navigation.MainNavigation->ButtonNewNotification;
    EXPECT_TRUE(badge->IsLive());
    EXPECT_EQ(badge->GetText(), "3");
    Play("tap ButtonBuildMenu\nwait 1");
    // The category badge counts only its own share of the three, here the field.
    EXPECT_EQ(navigation.BuildCategories->TextNewEcolab->GetText(), "1");
    // Leaving the build menu after a look is enough to clear the main badge.
    Play("tap BuildCategories/ButtonClose\nwait 1\nexpect screen.buttons has ButtonBuildMenu");
    EXPECT_FALSE(badge->IsLive());
}

// No level follows the last row of the table, so neither the bar nor the preview counts towards one.
TEST_F(MenuTest, TheTopLevelSaysSoInsteadOfCountingToANextOne)
{
    App::CurrentSaveData().PlayerSave.Level = 25;
    Play("restart 0\nwait 1");
    Claim({{"Xp", 500}});
    Play(R"(wait 10
            expect screen.texts has Top level
            tap ButtonLevel
            wait 1
            expect screen.windows has UIWindowPlayerLevel
            expect screen.texts has Nothing more to unlock)");
    // Either spelling of the next level, or a target of 19000 after a slash, would mean that
    // something still counts upwards.
    EXPECT_THAT(PrintJson(Play("screen")["texts"]), testing::Not(testing::ContainsRegex("[Nn]ext level|/19000")));
    EXPECT_EQ(Find<Slider>("Counters/Level/Progress").GetValue(), 1);
}

// The press is left without a release, so the level-up arrives in the middle of the drag and the
// release falls while its window is open. The placement controls must still answer once the reward
// has been collected.
TEST_F(MenuTest, APlacementGoesOnAfterALevelUpHasInterruptedIt)
{
    Play("tap ButtonBuildMenu\nwait 1\ntap ButtonBuildings\nwait 1\npress BuildList_Factory_Lollipop\nmove Tile_29_7");
    Give("Xp", 15);
    Play(R"(await screen.windows has UIWindowPlayerLevelup
            release
            wait 1
            tap ButtonCollect
            wait 1
            tap PlacementControls/ButtonOk
            await screen.buttons has ButtonBuildMenu
            expect state.save.Buildings has Factory_Lollipop)");
}

TEST_F(MenuTest, TheErrorPanelShowsTheLatestReportUntilItIsClosed)
{
    // Both reports come before the next frame is played, so the second has to replace the first
    // rather than queue behind it.
    GameEvents::ShowError("First");
    GameEvents::ShowError("Second");
    Play(R"(wait 0.1
            expect screen.texts has Second
            tap Error/ButtonClose
            wait 0.1
            expect screen.texts lacks Second)");
}

TEST_F(MenuTest, MessagesSayWhatIsLockedAndLeaveByThemselves)
{
    GameEvents::LockedFeatureClicked("Minion_Lair", {});
    Play("expect screen.texts has Minion Burrow unlocks at level 7");
    // Each report comes 0.6 after the previous one while the message is still up. It must stay
    // readable throughout, then leave within about 2 of the last report.
    for (int i = 0; i < 3; ++i) {
        GameEvents::StorageFull();
        Play("wait 0.6\nexpect screen.texts has The pantry is full!");
    }
    Play("wait 1.5\nexpect screen.windows lacks UIWindowStorageFull");
    Play("expect screen.texts lacks Minion Burrow unlocks at level 7");
}

} // namespace

} // namespace grellan
