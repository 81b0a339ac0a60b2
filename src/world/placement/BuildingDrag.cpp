/*
 * Follows one building at a time, taken over when it is placed or when its move starts. While a
 * move runs, each Tick looks for the tile under the pointer, snaps the building to it when it
 * changes, and checks the footprint again. The result goes into the model's PlaceOnGridValid and
 * into the tint of its overlay. Letting go of the pointer ends the following and raises
 * BuildingMoveFinished.
 */
#include "world/placement/BuildingDrag.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/placement/BuildingOverlay.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

constexpr Vec3 HalfTile{0.5f, 0, 0.5f};

// A cell off the grid has no tile and counts as taken, so a footprint that hangs over the edge
// does not fit.
bool IsFreeCell(Int3 cell)
{
    const auto tile = App::GridManager().GetGridTile(cell);
    return tile && tile->IsFree();
}

} // namespace

void BuildingDrag::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::BuildingPlacedOnGrid);
    GameEvents::BuildingMoveStarted.Add(this, &Self::BuildingMoveStarted);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::BuildingMoveCanceled);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::BuildingReturnedToUi);
    onComplete();
}

Vec3 BuildingDrag::GridPosToBuildingModelPos(Int3 gridPos, Int3 buildingGridSize)
{
    // Worked out for each axis: size 2 gives (2 - 1) % 2 = 1 and so half a tile, size 3 gives 2 %
    // 2 = 0 and no shift. HalfTile has no height, so y stays as it is.
    return Vec3(gridPos) + Vec3((buildingGridSize - 1) % 2) * HalfTile;
}

void BuildingDrag::BuildingPlacedOnGrid(Model model, const BuildingDefinition&)
{
    // A placed building is only taken over and tinted. It follows the pointer once
    // BuildingMoveStarted comes.
    Take(model);
}

void BuildingDrag::BuildingMoveStarted(Model model)
{
    Take(model);
    _isMovingWithBuilding = true;
    // A grip on a roof is over the ground behind it, and must not shift the building before the pointer moves.
    if (model->IsMovingBuildingAround)
        _currentMovingGridTile = TileUnderPointer();
}

void BuildingDrag::Take(Model model)
{
    _buildingBehaviourData = model;
    // Cleared so that the first tile found counts as a change and the building snaps to it.
    _currentMovingGridTile = {};
    // Until the pointer finds the grid, the building waits where it stands, not where the last one was left.
    _lastCorrectGritTile = TileAt(model->Object().Position());
    GetBuildingRenderers();
    ValidatePosition();
}

void BuildingDrag::GetBuildingRenderers()
{
    // Gathered anew for each building taken, which must have its overlay by now.
    _meshRenderers = _buildingBehaviourData->Overlay->Object().GetComponentsInChildren<MeshRenderer>();
}

void BuildingDrag::Tick()
{
    if (!_isMovingWithBuilding || !_buildingBehaviourData)
        return;
    if (!Input::PointerHeld()) {
        // Stopped before the event goes out, so that the next Tick does not finish the same move
        // again.
        StopFollowing();
        return GameEvents::BuildingMoveFinished(_buildingBehaviourData);
    }
    FollowPointer();
    GameEvents::BuildingMoving(_buildingBehaviourData);
}

void BuildingDrag::FollowPointer()
{
    if (const auto tile = TileUnderPointer())
        _lastCorrectGritTile = tile;
    if (!_lastCorrectGritTile)
        return Log::Debug("Wtf");
    // On the same tile neither the position nor the footprint has changed, so the check is spared.
    if (_lastCorrectGritTile == _currentMovingGridTile)
        return;
    _currentMovingGridTile = _lastCorrectGritTile;
    // The factor drops the tile's height and keeps x and z.
    const Vec3 cell = _currentMovingGridTile->GridPosition * Int3(1, 0, 1);
    _buildingBehaviourData->Object().SetPosition(GridHelper::SnapBuildingModelToGrid(*_buildingBehaviourData, cell));
    ValidatePosition();
}

Ref<GridTile> BuildingDrag::TileUnderPointer() const
{
    return TileAt(RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main()));
}

// The one that brings the middle of the footprint nearest to the point.
Ref<GridTile> BuildingDrag::TileAt(Vec3 point) const
{
    const Vec3 middle = GridHelper::SnapBuildingModelToGrid(*_buildingBehaviourData, Vec3(0));
    // The snapped middle for cell 0 shows how far the building sits from its cell. At 0.5 it
    // cancels the half tile and the point is used as it is; at 0 the point moves on by half a
    // tile.
    return App::GridManager().GetGridTile(point + HalfTile - middle);
}

void BuildingDrag::ValidatePosition()
{
    BuildingBehaviourData& model = *_buildingBehaviourData;
    const auto cells =
        GridHelper::GetBuildingGrids(model.Object().Position(), model.Object().Rotation(), model.GridSize);
    model.PlaceOnGridValid = std::ranges::all_of(cells, IsFreeCell);
    if (model.PlaceOnGridValid)
        GreenTintBuilding();
    else
        RedTintBuilding();
}

void BuildingDrag::Tint(const std::shared_ptr<Material>& material) const
{
    for (const auto& renderer : _meshRenderers) {
        // The list dates from when the building was taken, so an entry that has become empty since
        // is passed over.
        if (renderer)
            renderer->SetAllMaterials(material);
    }
}

} // namespace grellan
