/*
 * Answers the questions that plans and errands ask about the town, straight from the current save,
 * the definition tables and the game's managers. Nothing is cached or changed here, so each answer
 * holds only for the moment. The one policy of its own is in CanPay, which sets aside the price of
 * a building before it calls anything affordable.
 */
#include "drive/autoplay/Town.h"

#include "framework/GameEvents.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"

namespace grellan::Town {

namespace {

constexpr int LuxuryFactor = 2;

// Only the first building in the table that may be built now and is paid for in this resource
// counts; later ones are not added up. Without one, nothing is set aside.
int SavedUp(std::string_view resource)
{
    for (const BuildingDefinition& building : Tables().Buildings) {
        if (building.UiList == Constants::CategoryBuilding && building.Cost1Id == resource && MayBuild(building))
            return building.Cost1Amount;
    }
    return 0;
}

bool CanPay(const PriceList& prices, int times)
{
    // With 100 held and 70 set aside, a price of 20 passes CanAfford, as 30 covers it, but fails
    // CanSplashOut, which asks for 40. An empty price list always passes.
    return std::ranges::all_of(prices, [&](const Price& price) {
        return Held(price.Resource) - SavedUp(price.Resource) >= price.Amount * times;
    });
}

} // namespace

const SaveData& Saved()
{
    return App::CurrentSaveData();
}

const DefinitionsData& Tables()
{
    return App::Definitions().GetDefinitions();
}

int Level()
{
    return Saved().PlayerSave.Level;
}

// False at the last row of the level table, and while no experience is held.
bool IsCountingExperience()
{
    return Held(Constants::Xp) > 0 && Level() < Count(Tables().PlayerLevels);
}

const ProductDefinition& Recipe(std::string_view product)
{
    return App::Definitions().GetProductDefinition(product);
}

bool IsFeatureOpen(const std::string& feature)
{
    return App::PlayerUnlockBehaviour().IsFeatureUnlocked(feature);
}

int Held(std::string_view resource)
{
    return App::Resources().GetResourceAmount(resource);
}

// Counts everything held, including what CanAfford would set aside for a building.
bool Has(const PriceList& prices)
{
    return App::Resources().HasPriceListAmount(prices);
}

bool HasRoomFor(int amount)
{
    return App::Resources().HaveFreeCapacity(amount);
}

bool CanAfford(const PriceList& prices)
{
    return CanPay(prices, 1);
}

bool CanSplashOut(const PriceList& prices)
{
    return CanPay(prices, LuxuryFactor);
}

Buildings Finished(std::string_view ui)
{
    Buildings found;
    for (const auto& building : Saved().Buildings) {
        if (building->BuildingDefinition().Ui == ui && !building->IsConstructing())
            found.push_back(building->BuildingBehaviour);
    }
    return found;
}

// The first finished one of that definition. An empty Ref covers both not built and still under
// construction, which lets callers use it as a test.
Ref<BuildingBehaviour> Building(std::string_view id)
{
    for (const auto& building : Saved().Buildings) {
        if (building->BuildingSave.DefId == id && !building->IsConstructing())
            return building->BuildingBehaviour;
    }
    return {};
}

int CountOf(std::string_view id)
{
    return GameEvents::GetBuildingBuiltCount(App::Definitions().GetBuildingDefinition(id));
}

bool MayBuild(const BuildingDefinition& building)
{
    return !building.UiList.empty() && GameEvents::IsBuildingUnlocked(building.Id) &&
           GameEvents::IsBuildingLimitOk(building);
}

// EnlargeStorage takes null to mean that there is no further level.
const BuildingUpgradeDefinition* NextUpgrade(const BuildingBehaviour& building)
{
    return App::Definitions().GetBuildingUpgradeDefinition(building.Save().DefId, building.Save().Level + 1);
}

std::optional<double> SecondsToNextResult()
{
    std::optional<double> soonest;
    const auto consider = [&](const std::shared_ptr<TimeTask>& task) {
        // A missing task and one that has run out both count as 0 and are passed over, so
        // something already finished never makes the wait zero. Tasks with 40, 0 and 15 seconds
        // left give 15; with none running the result is empty.
        const double left = task ? task->DurationLeft().TotalSeconds() : 0;
        if (left > 0)
            soonest = std::min(left, soonest.value_or(left));
    };
    for (const auto& building : Saved().Buildings) {
        consider(building->BuildingSave.BuildTask);
        if (building->IsProducing())
            consider(building->BuildingSave.Production.front()->Task);
    }
    consider(Saved().BucketSave.Refresh);
    return soonest;
}

} // namespace grellan::Town
