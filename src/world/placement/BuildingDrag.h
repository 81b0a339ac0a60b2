#pragma once

#include "framework/startup/AppExtension.h"
#include "host/render/Material.h"

namespace grellan {

class BuildingBehaviourData;
class BuildingManager;
class GridTile;
class MeshRenderer;
struct BuildingDefinition;

// Carries the building in hand from tile to tile under the pointer, and tints it by whether it fits there.
class BuildingDrag : public AppExtension {
    CLASS(BuildingDrag, AppExtension);

public:
    std::shared_ptr<Material> Green, Red;
    FIELDS(Green, Red);

    // The manager gives the model its overlay, and so must hear of a move first.
    DEPENDS_ON(BuildingManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Checks the footprint as the building is now placed and turned.
    void ValidatePosition();

    // Half a tile further on each axis of even size.
    static Vec3 GridPosToBuildingModelPos(Int3 gridPos, Int3 buildingGridSize);

private:
    using Model = const Ref<BuildingBehaviourData>&;

    void Tick() override;

    void BuildingPlacedOnGrid(Model model, const BuildingDefinition&);
    void BuildingMoveStarted(Model model);
    void BuildingMoveCanceled() { StopFollowing(); }
    void BuildingReturnedToUi() { StopFollowing(); }
    void StopFollowing() { _isMovingWithBuilding = false; }
    void Take(Model model);

    void FollowPointer();
    Ref<GridTile> TileUnderPointer() const;
    Ref<GridTile> TileAt(Vec3 point) const;

    void GetBuildingRenderers();
    void GreenTintBuilding() const { Tint(Green); }
    void RedTintBuilding() const { Tint(Red); }
    void Tint(const std::shared_ptr<Material>& material) const;

    bool _isMovingWithBuilding = false;
    Ref<BuildingBehaviourData> _buildingBehaviourData;
    Ref<GridTile> _currentMovingGridTile;
    // Where the building waits while the pointer is off the grid
    Ref<GridTile> _lastCorrectGritTile;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
};

} // namespace grellan
