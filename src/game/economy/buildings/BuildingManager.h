#pragma once

#include "framework/startup/AppExtension.h"
#include "game/economy/Storage.h"
#include "host/core/DateTime.h"

namespace grellan {

class BuildingBehaviourData;
class BuildingOverlay;
class GridManager;
struct BuildingData;
struct BuildingDefinition;

// Owns the town's buildings: brings the saved ones into the scene, builds new ones and stores their moves.
class BuildingManager : public AppExtension {
    CLASS(BuildingManager, AppExtension);

public:
    using BuildingList = std::vector<std::shared_ptr<BuildingData>>;

    // From the tile on which a new model is put
    Vec3 BuildingOffset{0};
    // The parents of the buildings, and of the model being placed and the overlay
    Ref<SceneObject> Container, ContainerConstruction;
    FIELDS(BuildingOffset, Container, ContainerConstruction);

    // The model of the new building being placed
    Ref<BuildingBehaviourData> DraggingBuildingBehaviourData;

    DEPENDS_ON(GridManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Starts the placement of a new building, in the middle of the screen.
    void PlaceBuildingOnGrid(const BuildingDefinition& definition);
    // Those who hear of its creation do so before it is in the list.
    void CreateBuilding(const std::shared_ptr<BuildingData>& buildingData);

    // The saved list itself
    BuildingList& Buildings() const;
    std::shared_ptr<BuildingData> GetFirstBuildingById(const std::string& buildingId) const;
    BuildingList GetBuildingsById(const std::string& buildingId) const;

    bool IsAnyBuildingProducting() const;
    // When the last factory will have worked off its queue, in local time.
    DateTime GetLatestBuildingProductionEndDateTime() const;

    // The storage
    int GetStorageUsedSpace() const { return Storage::UsedSpace(); }
    int GetCurrentStorageLevel() const { return Storage::CurrentLevel(); }
    int GetStorageLimitForLevel(int storageLevel) const { return Storage::LimitForLevel(storageLevel); }
    int GetStorageLimit() const { return Storage::Limit(); }
    int GetNextStorageLimit() const { return GetStorageLimitForLevel(GetCurrentStorageLevel() + 1); }

private:
    using Model = const Ref<BuildingBehaviourData>&;

    void OnCreated() override;

    void LoadBuildingsFromSave();
    void InstantiateBuildingTemplate(const std::shared_ptr<BuildingData>& buildingData);
    void OnBuildingDestroyed(const std::shared_ptr<BuildingData>& buildingData);

    void OnBuildingConfirmed(Model model, const BuildingDefinition& definition);
    void OnBuildingRemovedFromGrid();
    void OnBuildingMoveStart(Model model) { AddOverlayModel(model); }
    void BuildingMoveConfirmed(Model model);
    void BuildingMoveCanceled(Model model);
    void CancelPlacement();

    void AddOverlayModel(Model model);
    void ReleaseOverlay();

    Ref<BuildingOverlay> _draggingBuildingModelOverlay;
};

} // namespace grellan
