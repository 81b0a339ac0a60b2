/*
 * Checks the arithmetic that turns a building's size, position and yaw into grid cells, and then
 * the live town that relies on it. The first tests call the helper alone, without a running game.
 * The others start the game and follow the state of its tiles as blockers are removed, tiles are
 * looked up or doubled, and streets open. Blockers and buildings share the same tiles, so much of
 * this is about a cell having one owner and being freed at the right moment.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"

#include <set>

namespace grellan {
namespace {

TEST(GridHelper, ASnappedModelStandsExactlyOnItsCells)
{
    for (const Int3 size : {Int3(1, 1, 1), Int3(2, 1, 1), Int3(2, 1, 2), Int3(2, 1, 3), Int3(3, 1, 3)}) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Quat turn = FromEuler({0, yaw, 0});
            const Vec3 position = GridHelper::SnapBuildingModelToGrid(size, yaw, {5.3f, 0, 7.8f});
            const auto cells = GridHelper::GetBuildingGrids(position, turn, size);
            // The way from the middle of the model to the middle of its outermost cell. A 2 by 3
            // model turned by 90 degrees gives (2, 0, 1) halved, so (1, 0, 0.5): three cells along
            // x and two along z.
            const Vec3 reach = glm::abs(turn * Vec3(size.x - 1, 0, size.z - 1)) * 0.5f;
            SCOPED_TRACE(fmt::format("{} by {} at {}", size.x, size.z, yaw));
            ASSERT_EQ(cells.size(), size.x * size.z);
            // The cells come in order whatever the turn, with the lowest corner first and the
            // highest last. The bounds below rest on this too.
            EXPECT_LT(glm::distance(Vec3(cells.front()), position - reach), 0.01f);
            EXPECT_LT(glm::distance(Vec3(cells.back()), position + reach), 0.01f);

            const auto bounds = GridHelper::GetBounds(size, position, turn);
            EXPECT_EQ(bounds.BoundsX, Int2(cells.front().x, cells.back().x));
            EXPECT_EQ(bounds.BoundsZ, Int2(cells.front().z, cells.back().z));
            // The ring around the footprint includes its four corners: 2 by 3 cells have 14 around
            // them.
            EXPECT_EQ(GridHelper::GetBuildingBorderGrids(position, turn, size).size(), 2 * (size.x + size.z) + 4);
        }
    }
}

TEST(GridHelper, AFootprintFarOffTheGridStaysInOnePiece)
{
    const Int3 size(2, 1, 3);
    // Far outside the range of an int, where a plain conversion from float is undefined. The cells
    // must still lie side by side, with the last one (1, 0, 2) from the first.
    for (const float far : {3e38f, -3e38f}) {
        const auto cells = GridHelper::GetBuildingGrids({far, 0, far}, Quat(1, 0, 0, 0), size);
        ASSERT_EQ(cells.size(), 6);
        EXPECT_EQ(cells.back() - cells.front(), Int3(1, 0, 2)) << far;
        const auto bounds = GridHelper::GetBounds(size, {far, 0, far}, Quat(1, 0, 0, 0));
        EXPECT_LT(bounds.BoundsX.x, bounds.BoundsX.y) << far;
    }
}

class LandTest : public GameTest {
protected:
    LandTest() { Play("wait 0.1"); }

    // Null when the object is gone, which is how the tests tell that a blocker was removed.
    static Ref<Blocker> BlockerNamed(std::string_view id)
    {
        const auto object = Scene::Root().Find(id);
        return object ? object->GetComponent<Blocker>() : nullptr;
    }
    // For cells known to have a tile, as the result is dereferenced unchecked.
    static GridTile& Tile(int x, int z) { return *App::GridManager().GetGridTile(Int3(x, 0, z)); }
    static bool IsOpen(std::string street) { return Scene::Root().Find(street + "/Open")->IsActive(); }
};

TEST_F(LandTest, EveryBlockerHasARowAndTilesOfItsOwn)
{
    std::set<std::string> ids;
    // Hashes of the tiles already claimed. Blockers and buildings go into the same set, so a
    // failed insert shows an overlap within either group or between the two.
    std::set<std::int64_t> taken;
    for (const auto& blocker : Scene::Root().GetComponentsInChildren<Blocker>()) {
        SCOPED_TRACE(blocker->BlockerId);
        EXPECT_TRUE(ids.insert(blocker->Definition().Id).second);
        Vec3 sum{0};
        const auto cells = GridHelper::GetBlockerGrids(*blocker, false);
        for (const Int3 cell : cells) {
            EXPECT_EQ(Tile(cell.x, cell.z).State, GridTileState::Blocker);
            EXPECT_TRUE(taken.insert(Tile(cell.x, cell.z).Hash).second);
            sum += cell;
        }
        // The mean of the cells must be the blocker's own position, so it stands centred on what
        // it occupies.
        EXPECT_EQ(sum / static_cast<float>(cells.size()), blocker->Object().Position());
    }
    for (const auto& building : App::CurrentSaveData().Buildings) {
        for (const Int3 cell : GridHelper::GetBuildingGrids(*building))
            EXPECT_TRUE(taken.insert(Tile(cell.x, cell.z).Hash).second) << building->BuildingSave.DefId;
    }
    EXPECT_GE(ids.size(), 25);
}

TEST_F(LandTest, ATappedBlockerDrawsTheCameraAndARemovedOneStaysGone)
{
    Ref<Blocker> selected;
    GameEvents::BlockerSelected.Add(this, [&](const Ref<Blocker>& blocker) { selected = blocker; });
    Play("look Tile_22_11\ntap Rock_01\nwait 1");
    ASSERT_EQ(selected, BlockerNamed("Rock_01"));
    EXPECT_LT(glm::distance(Scene::Root().Find("CameraRig")->Position(), selected->Object().Position()), 0.01f);

    selected->Remove();
    // The tiles are free at once, while the object itself may linger for about five seconds before
    // the reference turns empty.
    EXPECT_TRUE(Tile(20, 12).IsFree());
    Play("wait 5.1");
    EXPECT_FALSE(selected);
    Play("restart\nwait 0.1");
    EXPECT_FALSE(BlockerNamed("Rock_01"));
    EXPECT_TRUE(Tile(20, 12).IsFree());
}

TEST_F(LandTest, AChildBlockerKeepsSharedCellsOnlyWhileItStands)
{
    const auto child = BlockerNamed("Rock_01"), parent = BlockerNamed("Thicket_01"), other = BlockerNamed("Bush_02");
    // Puts the rock on a cell that the thicket covers as well, (20, 15), but clear of (20, 16).
    child->Object().SetPosition({20.5f, 0, 14.5f});
    parent->ChildBlockers = other->ChildBlockers = {child};
    parent->Remove();
    // The parent frees its cells except for those on which a child still stands.
    EXPECT_FALSE(Tile(20, 15).IsFree());
    EXPECT_TRUE(Tile(20, 16).IsFree());

    child->Remove();
    // This one still lists a child that is already gone, which must not claim the cell again.
    other->Remove();
    EXPECT_TRUE(Tile(20, 15).IsFree());
}

TEST_F(LandTest, FindsTilesAndRefusesASecondOneOnACell)
{
    GridManager& grid = App::GridManager();
    Play("look Tile_22_9");
    EXPECT_EQ(grid.GetTileInCenterOfScreen(), &Tile(22, 9));
    // The depot lies off the grid, so there is no tile to find.
    Play("look Depot");
    EXPECT_FALSE(grid.GetTileInCenterOfScreen());
    EXPECT_EQ(grid.GetNeighbours(Tile(1, 1)).size(), 3);
    const GridTileState milk[] = {GridTileState::Milk};
    EXPECT_TRUE(grid.HasGridTileStateInNeighbours(Tile(27, 10), milk));
    EXPECT_FALSE(grid.HasGridTileStateInNeighbours(Tile(26, 10), milk));

    const GridTile* first = &Tile(3, 3);
    // A copy of the tile lands on the same cell. The first one must stay registered, and the
    // refusal is reported as a single error.
    Instantiate(Ref(&Tile(3, 3)), first->Object().Parent());
    driver.Frames();
    EXPECT_EQ(&Tile(3, 3), first);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LandTest, AStreetOpensAtItsLevel)
{
    EXPECT_TRUE(IsOpen("SugarLane"));
    EXPECT_FALSE(IsOpen("ToffeeRow"));
    // Exactly the first level that qualifies. The street opens on the event that follows, and the
    // next street must stay closed.
    App::CurrentSaveData().PlayerSave.Level = App::Definitions().GetCityPartDefinition("ToffeeRow").LevelFrom;
    GameEvents::PlayerLevelUpClaimed();
    EXPECT_TRUE(IsOpen("ToffeeRow"));
    EXPECT_FALSE(IsOpen("MeringueHill"));

    std::string selected;
    GameEvents::CityPartSelected.Add(this, [&](const std::string& id) { selected = id; });
    Play("wait 0.5\ntap GemShop/ButtonClose\nwait 0.5"); // the level has brought an offer
    Play("look ToffeeRowSign\ntap ToffeeRowSign");
    EXPECT_EQ(selected, "ToffeeRow");
}

} // namespace
} // namespace grellan
