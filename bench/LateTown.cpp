/*
 * Makes a full town by starting a game, changing its save and restarting on it. Buildings, minions
 * and stock go in before the restart, so that the scene comes up from the finished save.
 * Production is started only afterwards, on the buildings that the restarted game holds.
 */
#include "LateTown.h"

#include "drive/Commands.h"
#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/economy/minions/MinionsManager.h"
#include "game/save/SaveData.h"
#include "host/core/Logger.h"
#include "host/scene/Scene.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"

namespace grellan {
namespace {

constexpr int TopLevel = 25;
constexpr int TownSide = 30;

// Takes the first place where every cell under the building has a free tile, row by row from (1,
// 0, 1): i = 31 tries (2, 0, 2). False when no place is left.
bool Build(const BuildingDefinition& definition)
{
    const auto isFree = [](Int3 cell) {
        const auto tile = App::GridManager().GetGridTile(cell);
        return tile && tile->IsFree();
    };
    const auto model = Scene::LoadTemplate(definition.TemplatePathFull)->GetComponent<BuildingBehaviourData>();
    for (int i = 0; i < TownSide * TownSide; ++i) {
        const Vec3 place = GridHelper::SnapBuildingModelToGrid(*model, {1 + i % TownSide, 0, 1 + i / TownSide});
        if (!std::ranges::all_of(GridHelper::GetBuildingGrids(place, NoRotation, model->GridSize), isFree))
            continue;
        BuildingSave& save = BuildingData::CreateNewBuilding(definition, place, NoRotation)->BuildingSave;
        // Without a build task and with its reward claimed, the building counts as finished.
        save.BuildTask = nullptr;
        save.BuildRewardClaimed = true;
        return true;
    }
    return false;
}

// Whether there was room for anything.
bool BuildOneOfEach()
{
    bool built = false;
    for (const BuildingDefinition& definition : App::Definitions().GetDefinitions().Buildings) {
        // `|=` does not short-circuit, so the rest of the list is still built after a first
        // success.
        if (!definition.UiList.empty())
            built |= Build(definition);
    }
    return built;
}

void StockOneOfEach()
{
    for (const ResourceDefinition& resource : App::Definitions().GetDefinitions().Resources) {
        if (resource.Storage)
            App::Resources().AddResource(resource.Id, 1, true);
    }
}

// Leaves buildings without production slots alone; one that has them needs at least one output, as
// the last is taken unchecked.
void PutToWork(BuildingData& building)
{
    BuildingSave& save = building.BuildingSave;
    if (save.Production.empty())
        return;
    // The last product takes longest, and so outlasts a benchmark.
    const ProductSave product{App::Definitions().GetOutputForBuilding(building.BuildingDefinition()).back()->ProductId};
    save.Shelf.clear();
    // All entries of the queue point to the same product object.
    save.Queue.assign(building.BuildingDefinition().QueueSlots, std::make_shared<ProductSave>(product));
    // A slot already at work is left to go on, so this can be called again on a running town.
    if (!building.IsProducing())
        save.Production.front()->StartProduction(product);
    building.BuildingBehaviour->OnUpdatedProduction();
}

} // namespace

LateTown::LateTown(Plan plan)
{
    Logger::SetEchoLevel(LogLevel::Warning);
    Options().tutorial = false;
    Start();
    App::CurrentSaveData().PlayerSave.Level = TopLevel;
    for (const auto& blocker : Scene::Root().GetComponentsInChildren<Blocker>())
        blocker->Remove();
    while (App::MinionsManager().GetNextMinionUnlockDefinition())
        App::MinionsManager().AddNewMinion();
    // Ends with the first pass that finds room for nothing, which relies on each new building
    // taking up its tiles.
    while (BuildOneOfEach()) {
    }
    if (plan == Plan::Maze) {
        // Drops the buildings with an even Uid, so 4 goes and 5 stays, but keeps each lair.
        std::erase_if(App::CurrentSaveData().Buildings, [](const auto& building) {
            return building->BuildingSave.DefId != Constants::MinionLair && building->BuildingSave.Uid % 2 == 0;
        });
    }
    StockOneOfEach();
    Restart();
    PutProducersToWork();
    RunCommand(*this, "look Tile_16_15");
    Wait(5);
}

void LateTown::PutProducersToWork()
{
    for (const auto& building : App::BuildingManager().Buildings())
        PutToWork(*building);
}

} // namespace grellan
