#pragma once

#include "game/save/SceneLink.h"
#include "game/save/records/BuildingSave.h"

namespace grellan {

class BuildingBehaviour;

// A placed building: its lasting state and its link to the scene. Held by shared_ptr.
struct BuildingData : std::enable_shared_from_this<BuildingData> {
    grellan::BuildingSave BuildingSave;
    SceneLink<grellan::BuildingBehaviour> BuildingBehaviour;
    FIELDS(BuildingSave, BuildingBehaviour);

    // The footprint in tiles, known once the building is in the scene.
    Int3 GridSize{0};

    // Puts it in the town and starts its construction. Paying is the caller's business.
    static std::shared_ptr<BuildingData> CreateNewBuilding(const grellan::BuildingDefinition& definition, Vec3 position,
                                                           Quat rotation);

    const grellan::BuildingDefinition& BuildingDefinition() const;
    void SetBuildingDefinition(const grellan::BuildingDefinition& definition);
    // Where its construction panel and reward appear.
    Vec3 GetInfoPlatePosition() const;
    bool CanCreateCustomCandy() const;

    // Construction, which lasts until it is claimed
    bool IsConstructing() const { return BuildingSave.BuildTask && BuildingSave.BuildTask->End != 0; }
    int GetConstructionSpeedupCost() const;
    void SpeedUpConstruction();
    // Pays the reward. False while the work goes on, and once it has been claimed.
    bool CompleteConstruction();

    // Places: every product in the first slot, in the queue or on the shelf takes one.
    int SlotsCount() const;
    int UsedSlotsCount() const;
    int MaxUpgradeLevel() const;
    bool IsUpgradable() const { return BuildingSave.Level < MaxUpgradeLevel(); }

    // The first slot
    bool IsProducing() const { return !BuildingSave.Production.empty() && !BuildingSave.Production.front()->Empty; }
    // In gems; -1 while it is idle.
    int GetSpeedupCost() const;
    void SpeedUp();
    // Seconds until a factory has worked off its queue; 0 for any other building.
    float GetProductionDuration() const;

private:
    mutable const grellan::BuildingDefinition* _buildingDefinition = nullptr;
};

} // namespace grellan
