/*
 * Keeps a lookup from cell hash to tile and changes tile states as buildings come, move and go.
 * Building events enter through the handlers added in Initialize; creation and the end of a move
 * write the building's state over its footprint, while destruction and the start of a move free
 * it, then give back the cells that something else still holds. The building in hand is one shared
 * reference: while it is set, Tick raises highlight updates, and the search for held ground leaves
 * that building out. A tile must be registered before its cell can be found or marked.
 */
#include "world/grid/GridManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Constants.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Lists.h"
#include "host/core/MathFormat.h"
#include "host/navigation/NavSurface.h"
#include "host/render/Camera.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHelper.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

constexpr float PathfindingRefreshDelay = 0.1f;
constexpr Int2 NeighbourOffsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Picks the tile state a building puts under itself: the Tree and Field ids have their own, and
// any other id counts as Building.
GridTileState StateUnder(const BuildingData& building)
{
    const std::string& id = building.BuildingSave.DefId;
    if (id == Constants::Tree)
        return GridTileState::Tree;
    return id == Constants::Field ? GridTileState::Field : GridTileState::Building;
}

Ref<GridTile> AnyOf(const GridManager::Tiles& tiles)
{
    return tiles.empty() ? nullptr : ListExtensions::Random(tiles);
}

} // namespace

GridManager& App::GridManager()
{
    return Get<grellan::GridManager>();
}

// Both ways a move can end share one handler, because each must mark the ground the building
// stands on then. Completion is reported before returning, once the kept ground is marked.
void GridManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::BuildingPlacedOnGrid.Add(this, [this](const Ref<BuildingBehaviourData>& model,
                                                      const BuildingDefinition&) { StartDraggingBuilding(model); });
    GameEvents::BuildingMoveStarted.Add(this, &Self::BuildingMoveStarted);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::BuildingMoveEnded);
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::BuildingMoveEnded);
    GameEvents::BuildingConfirmed.Add(this, &Self::StopDraggingBuilding);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::StopDraggingBuilding);
    GameEvents::BuildingCreated.Add(this, &Self::MarkGridAsBuilding);
    GameEvents::BuildingDestroyed.Add(this, &Self::MarkGridAsFree);
    MarkKeptGround();
    onComplete();
}

// A building kept aside in the save comes back to its ground once the tables know it.
void GridManager::MarkKeptGround()
{
    for (const Int3 cell : App::GameSave().Kept().Ground()) {
        // Cells whose tile is not registered by now are passed over without a warning.
        if (const auto tile = GetGridTile(cell))
            tile->State = GridTileState::Building;
    }
}

// Fills in the position and hash even for a tile it turns down, so the caller can use the hash to
// find the tile already there. A refused tile stays out of the list too, which keeps list and
// dictionary holding the same tiles.
bool GridManager::RegisterGridTile(GridTile& gridTile)
{
    gridTile.GridPosition = GridHelper::WorldToGrid(gridTile.Object().Position());
    gridTile.Hash = GridHelper::GridPositionToHash(gridTile.GridPosition);
    if (!_dictionary.emplace(gridTile.Hash, &gridTile).second)
        return false;
    _list.emplace_back(&gridTile);
    return true;
}

void GridManager::RegisterBlocker(const Ref<Blocker>& blocker)
{
    if (!Contains(_blockers, blocker))
        _blockers.push_back(blocker);
}

Ref<GridTile> GridManager::GetGridTile(Vec3 worldPosition) const
{
    return GetGridTile(GridHelper::WorldToGrid(worldPosition));
}

Ref<GridTile> GridManager::GetGridTile(Int3 gridPosition) const
{
    return GetGridTile(GridHelper::GridPositionToHash(gridPosition));
}

Ref<GridTile> GridManager::GetGridTile(std::int64_t hashPosition) const
{
    const auto found = _dictionary.find(hashPosition);
    return found == _dictionary.end() ? nullptr : found->second;
}

// The centre is taken afresh each time, since a window can be resized.
Ref<GridTile> GridManager::GetTileInCenterOfScreen() const
{
    const Ray ray = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
    return RayCastHelperSmall::RayCast<GridTile>(ray.origin, ray.direction, GridLayerMask, TriggerMode::Ignore);
}

// A street may run through the middle of the screen. The land beside it keeps the camera, which goes to a new
// building, on what the player was looking at.
Ref<GridTile> GridManager::GetFreeGridTileNearCenterOfScreen() const
{
    const Camera& camera = *Camera::Main();
    const Vec3 center = RayCastHelperSmall::GetGroundPoint(camera, camera.PixelSize() / 2.0f);
    Ref<GridTile> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Searches every registered tile; on equal distances the one registered earlier wins, and with
    // no free tile the result is null.
    for (const Ref<GridTile>& tile : _list) {
        const float distance = glm::distance(tile->Object().Position(), center);
        if (tile->IsFree() && distance < nearestDistance) {
            nearest = tile;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<GridTile> GridManager::GetGridTileUnderMouse() const
{
    return GetGridTile(RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main()));
}

Ref<GridTile> GridManager::GetRandomGridTile() const
{
    return AnyOf(_list);
}

Ref<GridTile> GridManager::GetRandomFreeGridTile() const
{
    Tiles free;
    std::ranges::copy_if(_list, std::back_inserter(free), [](const Ref<GridTile>& tile) { return tile->IsFree(); });
    return AnyOf(free);
}

// Gives the tiles at the four sides first, then the diagonals, leaving out cells without a tile,
// so a corner of a square land yields three. The list is a shared member, which
// HasGridTileStateInNeighbours also overwrites.
const GridManager::Tiles& GridManager::GetNeighbours(const GridTile& center)
{
    _neighboursList.clear();
    for (const Int2 offset : NeighbourOffsets) {
        if (auto tile = GetGridTile(center.GridPosition + Int3(offset.x, 0, offset.y)))
            _neighboursList.push_back(std::move(tile));
    }
    return _neighboursList;
}

bool GridManager::HasGridTileStateInNeighbours(const GridTile& gridTile, std::span<const GridTileState> states)
{
    return std::ranges::any_of(GetNeighbours(gridTile),
                               [&](const Ref<GridTile>& tile) { return Contains(states, tile->State); });
}

void GridManager::MarkGridAsBuilding(const std::shared_ptr<BuildingData>& buildingData)
{
    Mark(*buildingData, StateUnder(*buildingData));
}

// Frees the whole footprint first, then puts back the state of each cell that another holder
// claims. For a building on two cells with a standing blocker on the second, both turn Free and
// the second then turns Blocker.
void GridManager::MarkGridAsFree(const std::shared_ptr<BuildingData>& buildingData)
{
    Mark(*buildingData, GridTileState::Free);
    auto held = GroundHeldBesides(buildingData.get());
    // Blockers mark their cells after the buildings, so one that a file put on a building's ground keeps them.
    for (const auto& blocker : _blockers) {
        // Blockers are never dropped from the list, so those gone or removed must be skipped.
        if (!blocker || blocker->IsRemoved())
            continue;
        for (const auto& tile : blocker->Tiles())
            held.insert_or_assign(tile->Hash, GridTileState::Blocker);
    }
    for (const Int3 cell : GridHelper::GetBuildingGrids(*buildingData)) {
        const auto tile = GetGridTile(cell);
        const auto other = held.find(GridHelper::GridPositionToHash(cell));
        if (tile && other != held.end())
            tile->State = other->second;
    }
}

void GridManager::MarkTilesAsFree(const Tiles& tiles)
{
    // No building is leaving, hence the null; only the one in hand is left out of the held ground.
    const auto held = GroundHeldBesides(nullptr);
    for (const auto& tile : tiles) {
        const auto other = held.find(tile->Hash);
        tile->State = other == held.end() ? GridTileState::Free : other->second;
    }
}

// Keys are cell hashes. emplace keeps the first entry for a cell, so kept ground outranks
// buildings, and where two buildings overlap, the earlier one in the save decides the state.
std::unordered_map<std::int64_t, GridTileState> GridManager::GroundHeldBesides(const BuildingData* leaving) const
{
    std::unordered_map<std::int64_t, GridTileState> held;
    for (const Int3 cell : App::GameSave().Kept().Ground())
        held.emplace(GridHelper::GridPositionToHash(cell), GridTileState::Building);
    // One in hand has left its cells until it is put down.
    const auto inHand = _draggedBuildingBehaviourData ? _draggedBuildingBehaviourData->Building() : nullptr;
    for (const auto& building : App::CurrentSaveData().Buildings) {
        if (building.get() == leaving || building == inHand)
            continue;
        for (const Int3 cell : GridHelper::GetBuildingGrids(*building))
            held.emplace(GridHelper::GridPositionToHash(cell), StateUnder(*building));
    }
    return held;
}

// Overwrites whatever state the cells had. A cell without a tile is logged, and the rest of the
// footprint is still marked.
void GridManager::Mark(const BuildingData& building, GridTileState state)
{
    const BuildingSave& save = building.BuildingSave;
    for (const Int3 cell : GridHelper::GetBuildingGrids(building)) {
        if (const auto tile = GetGridTile(cell))
            tile->State = state;
        else
            Log::Warning(fmt::format("Building out of grid: {0}, position: {1}", save.DefId, save.Position));
    }
}

void GridManager::Tick()
{
    if (_draggedBuildingBehaviourData)
        GameEvents::GridHighLightUpdate(_draggedBuildingBehaviourData);
}

void GridManager::BuildingMoveStarted(const Ref<BuildingBehaviourData>& model)
{
    StartDraggingBuilding(model);
    if (const auto building = model->Building())
        MarkGridAsFree(building);
}

void GridManager::BuildingMoveEnded(const Ref<BuildingBehaviourData>& model)
{
    if (const auto building = model->Building())
        MarkGridAsBuilding(building);
    StopDraggingBuilding();
}

void GridManager::StopDraggingBuilding()
{
    // Once this is empty Tick raises no more updates, so the highlights stay down after the end
    // event.
    _draggedBuildingBehaviourData = {};
    GameEvents::GridHighLightEnd();
}

void GridManager::RefreshPathfinding()
{
    App::Time().DelayedCall({this, &Self::ApplyObstacleChanges}, PathfindingRefreshDelay);
}

void GridManager::ApplyObstacleChanges()
{
    // Drops the calls still waiting before the refresh, so requests from the last tenth of a
    // second do not each refresh the surface.
    App::Time().CancelDelayedCall({this, &Self::ApplyObstacleChanges}, true);
    NavSurface::Refresh();
}

} // namespace grellan
