/*
 * Plays gathering in the world: buckets filled at pools, bees, blockers cleared with tools or
 * coins, and a tree from harvest to felling. Every test starts from a restarted game whose level
 * is 11. A test arranges goods with Hold, which sets an amount instead of adding to it, acts
 * through scripted touches, and then checks stock, buckets and grid tiles. Long waits are skipped
 * with away or restart and a number of seconds.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/gathering/BucketManager.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"
#include "support/GameTest.h"
#include "ui/windows/bucket/UIWindowBucket.h"
#include "world/grid/GridManager.h"

namespace grellan {
namespace {

class Gathering : public GameTest {
protected:
    Gathering()
    {
        // The game must run for a moment before its save can be edited. The restart then makes it
        // start from the edited values.
        Play("wait 0.1");
        App::CurrentSaveData().PlayerSave.Level = 11;
        App::CurrentSaveData().BeesSave.LastSpawnTimeUtcTick = DateTime(9000, 1, 1).Ticks();
        Play("restart 0");
    }

    static int Ready() { return App::BucketManager().CurrentBuckets(); }
    static bool IsFree(int x, int z) { return App::GridManager().GetGridTile(Int3(x, 0, z))->IsFree(); }

    // Look brings the target before the camera, so that the tap that follows can reach it.
    void Visit(std::string_view target) { Play(fmt::format("look {0}\ntap {0}\nwait 1", target)); }

    // To and fro between two of a pool's tiles, with the finger already down.
    void Swirl(std::string_view from, std::string_view to, int times)
    {
        // Each round is two moves, there and back.
        for (int i = 0; i < times; ++i)
            Play(fmt::format("move {}\nmove {}", from, to));
    }
    void SwirlInMilk(int times) { Swirl("Tile_28_12", "Tile_30_12", times); }

    void UseAllBuckets()
    {
        // Buckets are taken from the manager itself, so no milk or chocolate is gained on the way.
        while (Ready() > 0)
            App::BucketManager().RemoveBucket();
    }
};

TEST_F(Gathering, EachPoolFillsABucket)
{
    Visit("MilkPool");
    Play("expect screen.texts has 2/2\npress BucketHandle");
    // One round does not fill the bucket: letting go early yields nothing and costs no bucket.
    SwirlInMilk(1);
    Play("release\nwait 2");
    EXPECT_EQ(Held("Milk"), 0);
    EXPECT_EQ(Ready(), 2);

    Play("press BucketHandle");
    // Five rounds are more than enough, yet a full bucket still holds only 3.
    SwirlInMilk(5);
    Play("release\nwait 2");
    EXPECT_EQ(Held("Milk"), 3);
    EXPECT_EQ(Ready(), 1);

    Visit("ChocolatePool");
    Play("press BucketHandle");
    Swirl("Tile_18_2", "Tile_20_2", 3);
    // With the last bucket gone, its handle must disappear too.
    Play("release\nwait 0.05\nexpect screen.buttons lacks BucketHandle\nwait 2");
    EXPECT_EQ(Held("Chocolate"), 3);
    EXPECT_EQ(Ready(), 0);
}

// Five strokes nearly fill the bucket, and the last stretch of the bar must show that it is not full yet.
TEST_F(Gathering, NoPictureCoversTheBucketFillBar)
{
    Visit("MilkPool");
    Play("press BucketHandle");
    // Two rounds are four strokes, and the move below is the fifth.
    SwirlInMilk(2);
    Play("move Tile_28_12\nwait 0.5");
    const auto window = Scene::FindComponent<UIWindowBucket>();
    const Ref<Image> fill = window->FillBar->FillImage();
    ASSERT_GT(window->FillBar->GetValue(), 0.9f);
    ASSERT_LT(window->FillBar->GetValue(), 1);

    const SceneObject& track = *fill->Object().Parent();
    const Rect bar = track.GetComponent<RectTransform>()->ScreenRect();
    const auto images = window->Object().GetComponentsInChildren<Image>();
    // Images are listed in drawing order, parents before children, so whatever follows the fill is
    // painted over it.
    const auto drawnAbove = std::find(images.begin(), images.end(), fill);
    ASSERT_NE(drawnAbove, images.end());
    for (auto image = drawnAbove; image != images.end(); ++image) {
        const Rect shown = (*image)->Frame().ScreenRect();
        // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
        // pictures that merely touch the bar do not count.
        const bool covers =
            shown.min.x < bar.max.x && bar.min.x < shown.max.x && shown.min.y < bar.max.y && bar.min.y < shown.max.y;
        // Pictures inside the bar's own track may lie over the fill. The path is printed to tell
        // which picture is in the way.
        EXPECT_FALSE(covers && !(*image)->Object().IsWithin(track)) << (*image)->Object().Path();
    }
    Play("release");
}

TEST_F(Gathering, ABucketIsCarriedFromTheStand)
{
    Visit("Bucket_Stand");
    // Here the bucket is dragged from the stand out to the pool's tiles, without opening the
    // pool's own window.
    Play("press BucketItem");
    SwirlInMilk(3);
    Play("release\nwait 2");
    EXPECT_EQ(Held("Milk"), 3);
    EXPECT_EQ(Ready(), 1);
}

TEST_F(Gathering, AFullStorageKeepsTheBucketOnItsHook)
{
    // This much sugar leaves no room for milk. A full swirl must then cost no bucket, whether it
    // begins at the pool or at the stand.
    Hold("Sugar", 1000);
    Visit("MilkPool");
    Play("press BucketHandle");
    SwirlInMilk(3);
    Play("release");
    EXPECT_EQ(Ready(), 2);

    Play("restart");
    Visit("Bucket_Stand");
    Play("press BucketItem");
    SwirlInMilk(3);
    Play("release");
    EXPECT_EQ(Ready(), 2);
}

TEST_F(Gathering, BucketsAreRefilledByGemsAdvertisementAndTime)
{
    UseAllBuckets();
    Hold("Gem", 1);
    Visit("MilkPool");
    Play("tap ButtonGemRefill\nwait 1");
    EXPECT_EQ(Ready(), 0);
    Hold("Gem", 5);
    Play("tap ButtonGemRefill\nwait 2\nexpect screen.buttons lacks ButtonGemRefill");
    EXPECT_EQ(Ready(), 1);
    // One refill costs 2 gems: 5 go down to 3, for a single bucket.
    EXPECT_EQ(Held("Gem"), 3);

    UseAllBuckets();
    Play("wait 1\ntap ButtonAdRefill\nwait 6");
    EXPECT_EQ(Ready(), 1);

    UseAllBuckets();
    // An advertisement has just been used, so only gems are on offer. After 601 seconds both
    // buckets are back, and the advertisement can be chosen again.
    Play("wait 1\nexpect screen.buttons has ButtonGemRefill\nexpect screen.buttons lacks ButtonAdRefill");
    Play("away 601\nexpect screen.texts has 2/2");
    UseAllBuckets();
    Play("expect screen.buttons has ButtonAdRefill");
}

TEST_F(Gathering, TheStandGrowsForItsPrice)
{
    Hold("Rope", 1);
    Visit("Bucket_Stand");
    Play("tap BucketWindow/ButtonUpgrade\nwait 1\ntap BucketUpgrade/ButtonUpgrade\nwait 1");
    // One rope is too few. The first attempt only offers to sell the rest and must leave the rope
    // untouched.
    EXPECT_EQ(Held("Rope"), 1);
    Play("tap BuyMissing/ButtonBuy\nwait 2\ntap BucketUpgrade/ButtonUpgrade\nwait 1");
    // The upgrade raises the total from 2 to 3, and the new bucket is ready at once.
    EXPECT_EQ(App::BucketManager().TotalBuckets(), 3);
    EXPECT_EQ(Ready(), 3);
    EXPECT_EQ(Held("Rope"), 0);

    // Upgrades are repeated until none is left, which must remove the button.
    while (App::BucketManager().IsUpgradable())
        App::BucketManager().UpgradeBuckets();
    Play("wait 0.1\nexpect screen.windows has UIWindowBucket\nexpect screen.buttons lacks ButtonUpgrade");
}

TEST_F(Gathering, ATappedBeeGoesIntoTheStorage)
{
    Play("restart 601");
    Visit("Bees/Bee");
    Play("wait 1\nexpect state.save.BeesSave.Count == 0");
    EXPECT_EQ(Held("Bees"), 1);
}

TEST_F(Gathering, ASmallBlockerTakesItsToolsWhichAreSoldOneByOne)
{
    Hold("Axe", 0);
    Hold("Gem", 7);
    Visit("Bush_04");
    Play("expect screen.windows lacks UIWindowBlockerRemove\ntap ButtonBuyMissing\nexpect screen.texts has 1/2");
    // The tool is tapped and then dropped on an empty part of the screen. Neither may spend the
    // axes or clear the bush.
    Play("tap ButtonBuyMissing\nwait 0.2\ntap Tool\ndrag Tool 40,300\nwait 0.5");
    // Two axes have cost 6 of the 7 gems.
    EXPECT_EQ(Held("Gem"), 1);
    EXPECT_FALSE(IsFree(16, 18));

    Play("drag Tool Bush_04\nwait 1\nexpect screen.windows lacks UIWindowBlockerRemoveSmall");
    EXPECT_EQ(Held("Axe"), 0);
    EXPECT_TRUE(IsFree(16, 18));
}

TEST_F(Gathering, WildLandIsClearedForCoinsAndBuiltOnAfterARestart)
{
    // The price is 150: with 149 the land stays wild, and 1150 falls to 1000.
    Hold("Coin", 149);
    Visit("Thicket_01");
    Play("tap ButtonRemove\nwait 0.5");
    EXPECT_FALSE(IsFree(21, 17));
    Hold("Coin", 1150);
    Play("tap ButtonRemove\nwait 1");
    EXPECT_EQ(Held("Coin"), 1000);

    Play("restart 10\nlook Tile_21_17\ntap ButtonBuildMenu\nwait 0.6\ntap ButtonDecoration\nwait 0.6");
    Play("drag BuildList_Deco_Flowers Tile_21_17\nwait 1\ntap PlacementControls/ButtonOk\nwait 1");
    const auto flowers = GameEvents::GetFirstBuildingById("Deco_Flowers");
    ASSERT_TRUE(flowers);
    // The building's position need not be the very corner of its tile, so a distance below 2 is
    // enough.
    EXPECT_LT(glm::distance(flowers->BuildingSave.Position, Vec3(21, 0, 17)), 2);
}

TEST_F(Gathering, ATreeIsHarvestedToItsEndAndFelled)
{
    const BuildingDefinition& row = App::Definitions().GetBuildingDefinition("Tree");
    const auto tree = BuildingData::CreateNewBuilding(row, {22.5f, 0, 8.5f}, NoRotation);
    Play("away 1700");
    tree->CompleteConstruction();
    Play("wait 3");
    Visit("Built/Tree");
    // Tapping a tree that still has harvests left must not offer to fell it.
    Play("expect screen.windows lacks UIWindowTreeRemove");

    for (int harvest = 1; harvest <= row.ProductionAmount; ++harvest) {
        // Experience is set back before each harvest so that no level-up window comes between the
        // taps.
        App::CurrentSaveData().PlayerSave.Xp = 0;
        Play("away 1801\ntap Built/Tree\nwait 2\nexpect screen.windows lacks UIWindowTreeRemove");
        // Each harvest adds 3 cherries, so the second makes 6.
        ASSERT_EQ(Held("Cherry"), harvest * 3);
    }

    Hold("Axe", 0);
    // With its last harvest taken, the same tap now opens the window for felling, where one axe is
    // bought and used.
    Play("tap Built/Tree\nwait 1\ntap ButtonBuyMissing\nwait 0.2\ndrag Tool Built/Tree\nwait 1");
    EXPECT_EQ(Held("Axe"), 0);
    EXPECT_FALSE(GameEvents::GetFirstBuildingById("Tree"));
    EXPECT_TRUE(IsFree(22, 8));
}

} // namespace
} // namespace grellan
