/*
 * Places a building and answers questions about it from its saved record, its definition row and
 * its running tasks. A new building starts under construction, and its build task stays in the
 * record until CompleteConstruction pays the reward and drops it. Production is judged by the
 * first slot alone, with the queue counted behind it.
 */
#include "game/save/records/BuildingData.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr Vec3 InfoPlateOffset{0.8f, 3, 0.8f};
constexpr int MaxStorageLevel = 9;
constexpr int MaxLevel = 4;

int GemsToSkip(TimeSpan left)
{
    return App::Definitions().GetSpeedupGemCost(RoundToInt(left.TotalSeconds()));
}

} // namespace

std::shared_ptr<BuildingData> BuildingData::CreateNewBuilding(const grellan::BuildingDefinition& definition,
                                                              Vec3 position, Quat rotation)
{
    auto building = std::make_shared<BuildingData>();
    building->BuildingSave = BuildingSave::GetNewSave(definition, position, rotation);
    App::BuildingManager().CreateBuilding(building);
    return building;
}

const BuildingDefinition& BuildingData::BuildingDefinition() const
{
    // Looked up at the first call and then kept, so the row must stay where it is in memory.
    if (!_buildingDefinition)
        _buildingDefinition = &App::Definitions().GetBuildingDefinition(BuildingSave.DefId);
    return *_buildingDefinition;
}

void BuildingData::SetBuildingDefinition(const grellan::BuildingDefinition& definition)
{
    BuildingSave.DefId = definition.Id;
}

Vec3 BuildingData::GetInfoPlatePosition() const
{
    return BuildingSave.Position + InfoPlateOffset;
}

bool BuildingData::CanCreateCustomCandy() const
{
    return App::PlayerUnlockBehaviour().IsCustomCanduUnlocked() && BuildingDefinition().AllowCustomCandy;
}

int BuildingData::GetConstructionSpeedupCost() const
{
    return IsConstructing() ? GemsToSkip(BuildingSave.BuildTask->DurationLeft()) : 0;
}

void BuildingData::SpeedUpConstruction()
{
    if (IsConstructing())
        BuildingSave.BuildTask->SpeedUp();
}

bool BuildingData::CompleteConstruction()
{
    if (!IsConstructing() || !BuildingSave.BuildTask->IsReadyToClaim())
        return false;
    for (const Price& reward : BuildingDefinition().Reward)
        GameEvents::ResourceClaimed(MakeClaim({.PriceList = reward, .WorldPosition = GetInfoPlatePosition()}));
    BuildingSave.BuildRewardClaimed = true;
    // Taking the task out of the record ends IsConstructing before the claim and the event, so a
    // second call returns false and pays nothing.
    std::exchange(BuildingSave.BuildTask, nullptr)->Claim();
    GameEvents::BuildingConstructionClaimed(shared_from_this());
    return true;
}

int BuildingData::SlotsCount() const
{
    // Level 0 gives one place; level 3 with the pack gives 3 + 1 + 1 = 5.
    return BuildingSave.Level + 1 + (App::CurrentSaveData().BeginnersPackBought ? 1 : 0);
}

int BuildingData::UsedSlotsCount() const
{
    return Count(BuildingSave.Shelf) + Count(BuildingSave.Queue) + (IsProducing() ? 1 : 0);
}

int BuildingData::MaxUpgradeLevel() const
{
    return BuildingDefinition().Ui == Constants::Storage ? MaxStorageLevel : MaxLevel;
}

int BuildingData::GetSpeedupCost() const
{
    return IsProducing() ? GemsToSkip(BuildingSave.Production.front()->DurationLeft()) : -1;
}

void BuildingData::SpeedUp()
{
    // A slot can be busy without a task, as while StartProduction is still starting one, hence the
    // second test.
    if (IsProducing() && BuildingSave.Production.front()->Task)
        BuildingSave.Production.front()->Task->SpeedUp();
}

float BuildingData::GetProductionDuration() const
{
    if (!IsProducing() || BuildingDefinition().Ui != Constants::CategoryBuilding)
        return 0;
    // With 30 seconds left in the slot and two queued products of 60 each, the result is 30 + 60 +
    // 60 = 150.
    auto seconds = static_cast<float>(BuildingSave.Production.front()->DurationLeft().TotalSeconds());
    for (const auto& queued : BuildingSave.Queue)
        seconds += queued->ProductDefinition().CraftTime;
    return seconds;
}

} // namespace grellan
