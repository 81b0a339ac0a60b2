#pragma once

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"

// What the automatic player reads off the running game. It changes none of it.
namespace grellan::Town {

using Buildings = std::vector<Ref<BuildingBehaviour>>;

const SaveData& Saved();
const DefinitionsData& Tables();
int Level();
// Some is on its way into the level bar, and may yet fill it.
bool IsCountingExperience();
const ProductDefinition& Recipe(std::string_view product);
bool IsFeatureOpen(const std::string& feature);

// Stock
int Held(std::string_view resource);
bool Has(const PriceList& prices);
bool HasRoomFor(int amount);
// It can be paid without touching the coins that the next factory takes.
bool CanAfford(const PriceList& prices);
// It can be paid twice over.
bool CanSplashOut(const PriceList& prices);

// Buildings that are out of their presents, by the window that a tap opens
Buildings Finished(std::string_view ui);
inline Buildings Factories()
{
    return Finished(Constants::CategoryBuilding);
}
// The first of a kind; nothing until it is finished.
Ref<BuildingBehaviour> Building(std::string_view id);
int CountOf(std::string_view id);
bool MayBuild(const BuildingDefinition& building);
// The price of a building's next level; nothing at the last.
const BuildingUpgradeDefinition* NextUpgrade(const BuildingBehaviour& building);

// Until a product, a building or a bucket is done; nothing when all stands still.
std::optional<double> SecondsToNextResult();

} // namespace grellan::Town
