/*
 * Keeps a count for each building row, raised and lowered by the creation and destruction events,
 * and answers questions about limits through GameEvents. The row's address is the key, so the
 * counts are cleared when definitions are loaded.
 */
#include "game/economy/buildings/PlayerBuildCountLimitBehaviour.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/save/records/BuildingData.h"

namespace grellan {

void PlayerBuildCountLimitBehaviour::RegisterEvents()
{
    GameEvents::DefinitionsLoaded.Add(this, &Self::DefinitionsLoaded);
    GameEvents::BuildingCreated.Add(this, &Self::BuildingCreated);
    GameEvents::BuildingDestroyed.Add(this, &Self::BuildingDestroyed);
    GameEvents::IsBuildingLimitOk.Provide(this, &Self::IsBuildingLimitOk);
    GameEvents::GetBuildingBuiltCount.Provide(this, &Self::GetBuildingBuiltCount);
}

void PlayerBuildCountLimitBehaviour::BuildingCreated(const std::shared_ptr<BuildingData>& buildingData)
{
    ++_buildingCounts[&buildingData->BuildingDefinition()];
}

void PlayerBuildCountLimitBehaviour::BuildingDestroyed(const std::shared_ptr<BuildingData>& buildingData)
{
    --_buildingCounts[&buildingData->BuildingDefinition()];
}

bool PlayerBuildCountLimitBehaviour::IsBuildingLimitOk(const BuildingDefinition& buildingDefinition) const
{
    // A kind not yet counted passes before either limit is looked at. One whose last building was
    // destroyed keeps its entry at 0 and goes on to the limits.
    if (!_buildingCounts.contains(&buildingDefinition))
        return true;
    const int count = GetBuildingBuiltCount(buildingDefinition);
    if (buildingDefinition.Id == Constants::Field)
        return count < App::Definitions().GetPlayerLevelDefinition(App::Player().GetCurrentLevel()).MaxFieldCount;
    // A negative Limit means there is none. With Limit 2, a count of 1 allows another and 2 does
    // not.
    return buildingDefinition.Limit < 0 || count < buildingDefinition.Limit;
}

int PlayerBuildCountLimitBehaviour::GetBuildingBuiltCount(const BuildingDefinition& buildingDefinition) const
{
    const auto found = _buildingCounts.find(&buildingDefinition);
    return found == _buildingCounts.end() ? 0 : found->second;
}

} // namespace grellan
