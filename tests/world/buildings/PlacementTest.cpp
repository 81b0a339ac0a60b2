/*
 * Follows buildings through their life in the town: taken from the list, placed, paid for, moved,
 * turned, producing, sold and removed. Tests either put a building straight into the town or take
 * it in hand as the build list would, then go on with scripted taps. Results are read from three
 * sides that have to agree: the saved data, the state of the grid's tiles, and the objects visible
 * in the scene. Several tests look at what is left behind, since an abandoned placement must not
 * leave an overlay, controls or taken tiles.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "host/animation/Animator.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"
#include "world/bubbles/UIBuildingWorldInfoManager.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/placement/BuildingOverlay.h"
#include "world/streets/TownSign.h"

namespace grellan {

namespace {

class Placement : public GameTest {
protected:
    Placement() { Play("wait 0.5"); }

    static const BuildingDefinition& Row(std::string_view id) { return App::Definitions().GetBuildingDefinition(id); }
    static bool IsFree(int x, int z) { return App::GridManager().GetGridTile(Int3(x, 0, z))->IsFree(); }
    static bool Shows(std::string_view path)
    {
        const auto object = Scene::Root().Find(path);
        return object && object->IsActive();
    }

    // Skips the list, the price and the confirmation. The wait comes before the return because the
    // behaviour is dereferenced there and has to exist by then. The reference is good while the
    // building stands; after a restart the building must be looked up again.
    BuildingBehaviour& Construct(std::string_view id, Vec3 position)
    {
        const auto building = BuildingData::CreateNewBuilding(Row(id), position, NoRotation);
        Play("wait 0.1");
        return *building->BuildingBehaviour;
    }

    // As the build list does, with the finger already on a tile.
    void TakeFromList(std::string_view id, std::string_view tile)
    {
        Play(fmt::format("press {}", tile));
        App::BuildingManager().PlaceBuildingOnGrid(Row(id));
        // The list itself isn't used here, so its event is raised by hand. The finger is still
        // down afterwards, and the caller has to play the release.
        GameEvents::BuildingMoveStarted(App::BuildingManager().DraggingBuildingBehaviourData);
        Play("wait 0.1");
    }

    static bool IsTintedRed()
    {
        // The ghost shows whether the spot is allowed: its first material has more red than green
        // when it isn't. An overlay must exist when this is called.
        const auto ghost = Scene::FindComponent<BuildingOverlay>()->GetComponentInChildren<MeshRenderer>();
        return ghost->Materials.front()->Color.r > ghost->Materials.front()->Color.g;
    }
};

TEST_F(Placement, EveryTemplateStandsOnItsFootprint)
{
    for (const auto& row : App::Definitions().GetDefinitions().Buildings) {
        SCOPED_TRACE(row.Id);
        const auto model = Instantiate(Scene::LoadTemplate(row.TemplatePathFull));
        const Vec3 half = Vec3(model->GetComponent<BuildingBehaviourData>()->GridSize) * 0.5f;
        Bounds bounds;
        // Joins the boxes of all the meshes into one, so a single part that sticks out is enough
        // to fail.
        for (const auto& renderer : model->GetComponentsInChildren<MeshRenderer>()) {
            bounds.Include(renderer->WorldBounds().min);
            bounds.Include(renderer->WorldBounds().max);
        }
        // Takes the side that reaches further from the origin. A model 3 cells wide may reach 1.5
        // plus 0.15 for a slight overhang.
        EXPECT_LT(std::max(-bounds.min.x, bounds.max.x), half.x + 0.15f);
        EXPECT_LT(std::max(-bounds.min.z, bounds.max.z), half.z + 0.15f);
        // Removed at once, so that the templates don't pile up in one place.
        model->Destroy();
    }
}

TEST_F(Placement, ANewFactoryIsPaidWrappedSpedUpAndOpened)
{
    App::Resources().AddResource("Coin", 200, true);
    // Read after the gift, so the check below sees the price of 200 and nothing else.
    const int coins = App::Resources().GetResourceAmount("Coin");
    TakeFromList("Factory_Chocolate", "Tile_22_8");
    Play("release\nwait 0.5\nexpect screen.texts has Chocolate Mill\ntap ButtonOk\nwait 1");
    EXPECT_EQ(App::Resources().GetResourceAmount("Coin"), coins - 200);
    // The mill covers 3 by 3 cells around (22, 8), and these are two opposite corners.
    EXPECT_FALSE(IsFree(21, 7) || IsFree(23, 9));
    EXPECT_TRUE(Shows("Present"));
    EXPECT_FALSE(Shows("Factory_Chocolate/Model"));

    // The restart falls in the middle of the construction, which must survive it: the buttons to
    // speed it up and to claim it are still needed.
    Play("restart 10\ntap SpeedupConstructionButton_Factory_Chocolate\nwait 1");
    Play("tap ButtonClaimConstruction_Factory_Chocolate\nwait 2.5");
    EXPECT_FALSE(App::BuildingManager().GetFirstBuildingById("Factory_Chocolate")->IsConstructing());
    EXPECT_FALSE(Shows("Present"));
    EXPECT_TRUE(Shows("Factory_Chocolate/Model"));
}

TEST_F(Placement, NothingIsBuiltOnTakenTilesOrWithoutTheCost)
{
    const auto before = App::BuildingManager().Buildings().size();
    TakeFromList("Deco_Flowers", "Tile_26_6");
    EXPECT_TRUE(IsTintedRed());
    Play("release\nwait 0.5");
    // Letting go over a taken tile gives the building up without asking, and its overlay goes with
    // it.
    EXPECT_FALSE(Shows("Deco_Flowers") || Shows("Overlay"));

    TakeFromList("Deco_Carousel", "Tile_22_8");
    EXPECT_FALSE(IsTintedRed());
    // Here the tile is free and the confirmation is pressed, but the coins don't suffice. Nothing
    // is added, and the building stays in hand for the next step.
    Play("release\nwait 0.5\ntap ButtonOk\nwait 0.5");
    EXPECT_EQ(App::BuildingManager().Buildings().size(), before);

    // Another building from the list takes the place of the one in hand.
    TakeFromList("Deco_Flowers", "Tile_22_8");
    EXPECT_FALSE(Shows("InHand/Deco_Carousel"));
}

TEST_F(Placement, AConfirmedMoveAndTurnAreKept)
{
    // Two cells long, so its middle lies between them: x 22.5 covers the cells 22 and 23.
    Construct("Deco_Bench", {22.5f, 0, 9});
    Play("carry Deco_Bench Tile_21_6\nwait 0.5\ntap ButtonRotate\ntap ButtonOk\nwait 0.5");
    EXPECT_TRUE(IsFree(22, 9) && IsFree(23, 9));
    // What follows is read from the saved game, not from the objects that were just moved.
    Play("restart 0");
    const auto bench = App::BuildingManager().GetFirstBuildingById("Deco_Bench");
    const auto cells = GridHelper::GetBuildingGrids(*bench);
    // Unturned, the second cell would be the next one along x. After the quarter turn it is the
    // next one along z.
    EXPECT_EQ(cells[1] - cells[0], Int3(0, 0, 1));
    EXPECT_EQ(bench->BuildingSave.Position, Vec3(cells[0] + cells[1]) * 0.5f);
    EXPECT_FALSE(IsFree(cells[0].x, cells[0].z) || IsFree(cells[1].x, cells[1].z));
}

TEST_F(Placement, ATurnOntoANeighbourCannotBeConfirmed)
{
    // Beside the bench's row, where one end of it has to go when it turns.
    Construct("Deco_Flowers", {22, 0, 10});
    const auto& bench = Construct("Deco_Bench", {22.5f, 0, 9});
    Play("hold Deco_Bench\nwait 0.5");
    EXPECT_FALSE(IsTintedRed());
    Play("tap ButtonRotate\ntap ButtonOk\nwait 0.5");
    EXPECT_TRUE(IsTintedRed());
    // The refused confirmation leaves the saved rotation as it was, although the ghost is shown
    // turned.
    EXPECT_EQ(bench.Save().Rotation, NoRotation);
}

TEST_F(Placement, CancellingUndoesEveryGripAndTurn)
{
    const auto& bench = Construct("Deco_Bench", {22.5f, 0, 9});
    Play("carry Deco_Bench Tile_21_6\nwait 0.5\ntap ButtonRotate\nwait 0.5");
    // The second grip starts from a place that was never confirmed. Cancelling must go back to
    // where the bench stood before the first, not to where this one began.
    Play("carry Deco_Bench Tile_22_7\nwait 0.5\ntap ButtonCancel\nwait 0.5");
    EXPECT_LT(glm::distance(bench.Object().Position(), Vec3(22.5f, 0, 9)), 0.001f);
    // Measured as a difference between angles, so that 360 degrees also count as unturned.
    EXPECT_NEAR(DeltaAngle(bench.Object().EulerAngles().y, 0), 0, 0.01f);
    EXPECT_FALSE(IsFree(22, 9) || IsFree(23, 9));
}

TEST_F(Placement, ALevelUpInTheMiddleOfADragLeavesNothingStuck)
{
    const auto& bench = Construct("Deco_Bench", {22.5f, 0, 9});
    Play("press Deco_Bench\nwait 1\nmove Tile_21_6");
    // Enough for a level up while the finger still holds the bench. The release then comes with
    // the level's window in the way.
    App::Resources().AddResource("Xp", 20, true);
    Play("wait 3\nrelease\nwait 1\ntap ButtonCollect\nwait 2\ntap ButtonOk\nwait 1");
    // The bench started at z 9, so a lower value shows that the move was still confirmed after the
    // interruption.
    EXPECT_LT(bench.Save().Position.z, 8);
    EXPECT_FALSE(Shows("Overlay") || Shows("PlacementControls") || Shows("ObjectName/Content"));
}

TEST_F(Placement, ASaleEndsThePlacementAndPaysHalfInCoins)
{
    Construct("Deco_Flowers", {22, 0, 9});
    std::vector<Price> paid;
    GameEvents::ResourceClaimed.Add(this, [&](const auto& claim) { paid = claim->PriceList.Prices(); });
    // Turns false through the event alone, so the test fails if the sale doesn't end the
    // highlight.
    bool isHighlighted = true;
    GameEvents::GridHighLightEnd.Add(this, [&] { isHighlighted = false; });

    // The sale is first called off. The placement must outlast that, as its sell button is tapped
    // again right after.
    Play("hold Deco_Flowers\nwait 0.5\ntap ButtonSell\nwait 0.5\ntap SellBuilding/ButtonClose\nwait 0.5");
    Play("tap ButtonSell\nwait 0.5\ntap SellBuilding/ButtonConfirm\nwait 0.5");
    // One payment of 7 coins, with no other resource in it.
    EXPECT_EQ(paid, (std::vector<Price>{{"Coin", 7}}));
    EXPECT_TRUE(IsFree(22, 9));
    EXPECT_FALSE(isHighlighted || Shows("Overlay") || Shows("PlacementControls") || Shows("Built/Deco_Flowers"));
    EXPECT_FALSE(App::BuildingManager().GetFirstBuildingById("Deco_Flowers"));
}

TEST_F(Placement, AFactoryWorksWhileItProducesAndThenShowsItsGoods)
{
    auto& factory = Construct("Factory_Lollipop", {22, 0, 8});
    // Time away completes the construction, but the factory has to be claimed before it can work.
    Play("away 10\ntap ButtonClaimConstruction_Factory_Lollipop");
    const auto machinery = factory.GetComponentInChildren<Animator>();
    EXPECT_FALSE(machinery->IsEnabled());

    // The ingredients must be in stock before the product is added.
    App::Resources().AddResource("Sugar", 5, true);
    factory.AddProduct(App::Definitions().GetProductDefinition("Lollipop"));
    Play("wait 0.1");
    EXPECT_TRUE(machinery->IsEnabled());

    Play("away 600\nwait 0.1");
    EXPECT_FALSE(machinery->IsEnabled());
    const auto bubbles = Scene::Root().Find("BuildingBubbles");
    // The bubble added last is the last child. With one product finished, its second place stays
    // hidden.
    const auto& bubble = bubbles->Child(bubbles->ChildCount() - 1);
    EXPECT_TRUE(bubble.Find("Product1")->IsActive());
    EXPECT_FALSE(bubble.Find("Product2")->IsActive());
}

TEST_F(Placement, ATreeShowsItsStateAndLeavesTheTownWhenRemoved)
{
    auto& tree = Construct("Tree", {22.5f, 0, 8.5f});
    // A single harvest is left, so claiming it below uses the tree up and its crown gives way to
    // the spent look.
    tree.Save().ProductionLimitLeft = 1;
    EXPECT_FALSE(Shows("Built/Tree/Fruit"));
    Play("away 86400\nwait 1");
    EXPECT_TRUE(Shows("Built/Tree/Fruit"));

    tree.ClaimShelfProduct(nullptr, 0);
    Play("wait 2");
    EXPECT_TRUE(Shows("Built/Tree/Spent") && !Shows("Built/Tree/Crown"));

    tree.Remove();
    // The tree is still in the scene for some seconds after its removal, but it can't be picked up
    // any more and its tile is already free.
    Play("hold Built/Tree");
    EXPECT_FALSE(Shows("Overlay"));
    EXPECT_TRUE(IsFree(22, 8));
    Play("wait 5");
    EXPECT_FALSE(Shows("Built/Tree"));
}

TEST_F(Placement, AStreetHasOneNoticeUntilItsMilestoneIsClaimed)
{
    const auto sign = Scene::FindComponent<TownSign>();
    const auto notices = Scene::Root().Find("StreetNotices");
    std::string selected;
    GameEvents::CityPartSelected.Add(this, [&](const std::string& id) { selected = id; });
    GameEvents::StreetMilestoneCompleted(sign);
    // Raised twice on purpose: the second must not add another notice.
    GameEvents::StreetMilestoneCompleted(sign);
    Play("wait 0.5\ntap StreetNotice");
    EXPECT_EQ(notices->ChildCount(), 1);
    EXPECT_EQ(selected, sign->Id);

    GameEvents::StreetMilestoneClaimed(sign->Id, 1, {});
    Play("wait 0.1");
    EXPECT_EQ(notices->ChildCount(), 0);
}

TEST_F(Placement, ALockedSightOnlySaysSo)
{
    std::vector<std::string> locked;
    GameEvents::LockedFeatureClicked.Add(this, [&](const std::string& id, Vec3) { locked.push_back(id); });
    for (const char* sight : {"Landmarks/MilkPool", "Landmarks/Market", "Landmarks/Vendor", "Minion_Lair"})
        Play(fmt::format("look {0}\ntap {0}\nwait 3", sight));
    // One report for each tap, in order. The ids differ from the paths tapped, as with Milk for
    // the pool.
    EXPECT_THAT(locked, testing::ElementsAre("Milk", "Market", "Vendor", "Minion_Lair"));
}

TEST_F(Placement, ARipeBubbleOutlastsTapsAndACancelledMove)
{
    const auto& tree = Construct("Tree", {22.5f, 0, 8.5f});
    const auto bubbleOf = [](const Ref<BuildingBehaviour>& building) {
        return &Scene::FindComponent<UIBuildingWorldInfoManager>()->GetOrAddInfo(building)->Object();
    };
    const auto fields = App::BuildingManager().GetBuildingsById("Field");
    // One field is sown before the round of taps and another after it, so a bubble has to work
    // whether the taps come during the growth or earlier.
    fields[0]->BuildingBehaviour->AddProduct(App::Definitions().GetProductDefinition("Sugar"));
    Play("tap Built/Tree\nwait 1\ntap Field#1\nwait 1\ntap Field#2\nwait 1\ntap Field#3\nwait 1");
    fields[1]->BuildingBehaviour->AddProduct(App::Definitions().GetProductDefinition("Sugar"));
    Play("look Built/Tree\ntap Built/Tree\naway 86400\nwait 1");
    for (const auto& ripe : {fields[0], fields[1], tree.BuildingData})
        EXPECT_TRUE(bubbleOf(ripe->BuildingBehaviour)->IsActive()) << ripe->BuildingSave.DefId;

    // Kept across the move, so the checks below look at the very same bubble: it must still be
    // shown, and be back in its old place.
    const SceneObject& bubble = *bubbleOf(tree.BuildingData->BuildingBehaviour);
    const Vec3 home = bubble.Position();
    Play("carry Built/Tree Tile_22_7\nwait 0.5\ntap ButtonCancel\nwait 0.5");
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_LT(glm::distance(bubble.Position(), home), 0.01f);
}

} // namespace

} // namespace grellan
