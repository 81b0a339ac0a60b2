#pragma once

#include "framework/scene/VostrelBehaviour.h"

#include <unordered_map>

namespace grellan {

struct BuildingData;
struct BuildingDefinition;

// Counts the buildings of each kind, and says whether the player may have another.
class PlayerBuildCountLimitBehaviour : public VostrelBehaviour {
    CLASS(PlayerBuildCountLimitBehaviour, VostrelBehaviour);

private:
    void RegisterEvents() override;

    void DefinitionsLoaded() { _buildingCounts.clear(); }
    void BuildingCreated(const std::shared_ptr<BuildingData>& buildingData);
    void BuildingDestroyed(const std::shared_ptr<BuildingData>& buildingData);

    // The first of a kind is always allowed.
    bool IsBuildingLimitOk(const BuildingDefinition& buildingDefinition) const;
    int GetBuildingBuiltCount(const BuildingDefinition& buildingDefinition) const;

    std::unordered_map<const BuildingDefinition*, int> _buildingCounts;
};

} // namespace grellan
