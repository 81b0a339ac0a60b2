#pragma once

#include "framework/startup/AppExtension.h"
#include "world/grid/GridTile.h"

#include <unordered_map>

namespace grellan {

class Blocker;
class BuildingBehaviourData;
class VostrelGameSave;
struct BuildingData;

// Knows every tile and keeps their states in step with the buildings. None of it is saved: each start rebuilds it.
class GridManager : public AppExtension {
    CLASS(GridManager, AppExtension);

public:
    using Tiles = std::vector<Ref<GridTile>>;

    LayerMask GridLayerMask;
    FIELDS(GridLayerMask);

    DEPENDS_ON(VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // False when its cell already has a tile.
    bool RegisterGridTile(GridTile& gridTile);
    // One that has marked its cells, which keep its mark while it stands.
    void RegisterBlocker(const Ref<Blocker>& blocker);

    // Each gives nothing where there is no such tile.
    Ref<GridTile> GetGridTile(Vec3 worldPosition) const;
    Ref<GridTile> GetGridTile(Int3 gridPosition) const;
    Ref<GridTile> GetGridTile(std::int64_t hashPosition) const;
    Ref<GridTile> GetTileInCenterOfScreen() const;
    Ref<GridTile> GetFreeGridTileNearCenterOfScreen() const;
    Ref<GridTile> GetGridTileUnderMouse() const;
    Ref<GridTile> GetRandomGridTile() const;
    Ref<GridTile> GetRandomFreeGridTile() const;

    // The next call overwrites the list.
    const Tiles& GetNeighbours(const GridTile& center);
    bool HasGridTileStateInNeighbours(const GridTile& gridTile, std::span<const GridTileState> states);

    void MarkGridAsBuilding(const std::shared_ptr<BuildingData>& buildingData);
    // A cell that another building stands on, one kept aside in the save, or a blocker that stands, stays taken.
    void MarkGridAsFree(const std::shared_ptr<BuildingData>& buildingData);
    // The same for what a blocker gives up.
    void MarkTilesAsFree(const Tiles& tiles);

    // Requests made close together give one refresh.
    void RefreshPathfinding();

private:
    void Tick() override;

    void StartDraggingBuilding(const Ref<BuildingBehaviourData>& model) { _draggedBuildingBehaviourData = model; }
    void BuildingMoveStarted(const Ref<BuildingBehaviourData>& model);
    void BuildingMoveEnded(const Ref<BuildingBehaviourData>& model);
    void StopDraggingBuilding();

    void Mark(const BuildingData& building, GridTileState state);
    // The cells that buildings other than this one stand on, with the state of each.
    std::unordered_map<std::int64_t, GridTileState> GroundHeldBesides(const BuildingData* leaving) const;
    void MarkKeptGround();
    void ApplyObstacleChanges();

    std::unordered_map<std::int64_t, Ref<GridTile>> _dictionary;
    Tiles _list;
    std::vector<Ref<Blocker>> _blockers;
    Ref<BuildingBehaviourData> _draggedBuildingBehaviourData;
    Tiles _neighboursList;
};

} // namespace grellan
