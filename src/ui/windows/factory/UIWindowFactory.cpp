/*
 * Waits for a building whose definition names this window's UIID to be selected, fills in its
 * name, recipes and star count, and opens. BeforeOpen lights the stars, draws the places and
 * subscribes to what changes them; BeforeClose unsubscribes and announces the deselection.
 * _building and _buildingData are replaced together and stay set after closing.
 */
#include "ui/windows/factory/UIWindowFactory.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/production/UIBuildingRecipes.h"
#include "ui/windows/factory/UIBuildingSlots.h"
#include "ui/windows/factory/UIBuildingStars.h"

namespace grellan {
namespace {

constexpr int LeastCustomCandyPlaces = 3;

} // namespace

void UIWindowFactory::OnStarted()
{
    CloseOnClick({ButtonClose});
    GameEvents::BuildingSelected.Add(this, &Self::OnBuildingSelected);
    GameEvents::BuildingUpgraded.Add(this, &Self::OnBuildingUpgraded);
}

void UIWindowFactory::OnBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    const BuildingDefinition& definition = building->Definition();
    // Selecting the building already on show does nothing, but once the window is closed or
    // hiding, the same building opens it again.
    if (definition.Ui != UIID || building->BuildingData->IsConstructing() || (IsShowing() && building == _building))
        return;

    // Has to run before _building is replaced: OnUpdatedProduction is removed from the building
    // held at that moment, and the previous one would otherwise go on redrawing this window.
    StopListening();
    _building = building;
    _buildingData = building->BuildingData;
    TextFactoryName->SetText(definition.DisplayName);
    Recipes->ShowProductsOf(definition);
    UpdateCustomRecipes();
    Stars->SetMaxLevel(_buildingData->MaxUpgradeLevel());
    if (IsShowing()) {
        Tween::PunchScale(Object(), {0.1f, 0.15f, 0.1f}, 0.25f, 6, 0.6f);
        // A window that is already showing changes buildings in place, so its stars, places and
        // subscriptions are renewed by this direct call.
        BeforeOpen();
    }
    Open();
}

// The upgrade is bought over this window, which stays open.
void UIWindowFactory::OnBuildingUpgraded(const std::shared_ptr<BuildingData>& building)
{
    if (!IsShowing() || building != _buildingData)
        return;
    // Lights one star more, which matches a rise of one level without resetting the row.
    Stars->ProgressStar();
    UpdateUI();
}

void UIWindowFactory::BeforeOpen()
{
    if (!_building)
        return;
    // Levels count from 0, so a building at level 2 lights three stars.
    Stars->SetCurrentStars(_buildingData->BuildingSave.Level + 1);
    UpdateUI();
    // Removing before adding leaves one subscription for each handler, even when this runs again
    // without a close in between.
    StopListening();
    GameEvents::ResourceChanged.Add(this, &Self::RefreshCounts);
    _building->OnUpdatedProduction.Add(this, &Self::UpdateUI);
}

void UIWindowFactory::BeforeClose()
{
    StopListening();
    if (_buildingData)
        GameEvents::BuildingDeselected(_buildingData);
}

void UIWindowFactory::StopListening()
{
    GameEvents::ResourceChanged.Remove(this, &Self::RefreshCounts);
    if (_building)
        _building->OnUpdatedProduction.Remove(this, &Self::UpdateUI);
}

void UIWindowFactory::UpdateUI()
{
    Slots->SetData(_building);
}

void UIWindowFactory::RefreshCounts()
{
    Recipes->RefreshCounts();
    RecipesCustom->RefreshCounts();
}

void UIWindowFactory::UpdateCustomRecipes()
{
    const bool allowed = _buildingData->CanCreateCustomCandy();
    TextCCLocked->Object().Parent()->SetActive(!allowed);
    if (!allowed) {
        RecipesCustom->ClearRecipes();
        TextCCLocked->SetText("Custom candy cooking \nunlocks at Level {}",
                              App::PlayerUnlockBehaviour().GetFeatureUnlockLevel(Constants::CustomCandy));
        return;
    }
    UIBuildingRecipes::Products candies;
    for (const std::string& id : _buildingData->BuildingSave.CustomCandies)
        candies.push_back(&App::Definitions().GetProductDefinition(id));
    RecipesCustom->SetData(candies, LeastCustomCandyPlaces, true);
}

void UIWindowFactory::OpenCustomCandy()
{
    GameEvents::OpenCustomCandy(_buildingData);
}

void UIWindowFactory::RemoveCustomCandy(const std::string& id)
{
    auto& candies = _buildingData->BuildingSave.CustomCandies;
    // Only the first match is erased. An id that is not in the list changes nothing, and the
    // recipes are redrawn either way.
    if (const auto found = std::ranges::find(candies, id); found != candies.end())
        candies.erase(found);
    UpdateCustomRecipes();
}

} // namespace grellan
