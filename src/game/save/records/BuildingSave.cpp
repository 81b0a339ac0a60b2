/*
 * Builds the record of a newly placed building and finds a slot for its next product.
 */
#include "game/save/records/BuildingSave.h"

#include "framework/App.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/rows/BuildingDefinition.h"

namespace grellan {

BuildingSave BuildingSave::GetNewSave(const BuildingDefinition& buildingDefinition, Vec3 position, Quat rotation)
{
    BuildingSave save;
    save.Uid = -1;
    save.DefId = buildingDefinition.Id;
    save.Position = position;
    save.Rotation = rotation;
    // An amount of 5 is taken as it stands, while 0 or less means no limit.
    save.ProductionLimitLeft =
        buildingDefinition.ProductionAmount > 0 ? buildingDefinition.ProductionAmount : Unlimited;
    // Without slots in the definition the list stays empty, and IsProducing is then false.
    for (int slot = 0; slot < buildingDefinition.ProductionSlots; ++slot)
        save.Production.push_back(std::make_shared<grellan::Production>());
    save.BuildTask = App::Time().StartTask(buildingDefinition.BuildDuration);
    // The finished task waits for the claim that CompleteConstruction makes.
    save.BuildTask->AutoClaim = false;
    return save;
}

std::shared_ptr<Production> BuildingSave::GetFirstFreeProductionSave() const
{
    const auto free = std::ranges::find_if(Production, &grellan::Production::Empty);
    return free == Production.end() ? nullptr : *free;
}

} // namespace grellan
