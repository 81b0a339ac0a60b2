/*
 * Lists the candies that fit a request and hands the chosen one to the caller's callback. Picking
 * a candy that is out of stock, or the create button, leads instead to the factory that makes it.
 */
#include "ui/windows/jobs/requests/UIWindowJobCCSelect.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/Constants.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/records/BuildingData.h"
#include "host/scene/Scene.h"
#include "ui/hud/navigation/UIBuildCategories.h"

namespace grellan {

void UIWindowJobCCSelect::OpenWithResource(const CustomCandyRequirementData& candy, ChoiceCallback callback)
{
    _candy = candy;
    _callbackWithSelectedResource = std::move(callback);
    // Rows of the previous request would otherwise stay among the new ones.
    DestroyItems();
    Open();

    const auto candies = candy.GetEligibleCandies();
    WrapperNoRecipe->SetActive(candies.empty());
    for (const std::string& id : candies)
        Instantiate(ItemTemplate, WrapperItems)->SetData(id, 1, true);
}

void UIWindowJobCCSelect::SelectCustomCandy(const std::string& resource)
{
    // Checked at the tap, because the list is not rebuilt when the stock changes.
    if (!App::Resources().HasResourceAmount(resource, 1)) {
        OnCreateClick();
        return;
    }
    _callbackWithSelectedResource(resource);
    Close();
}

void UIWindowJobCCSelect::OnCreateClick()
{
    Close();
    if (const auto factory = App::BuildingManager().GetFirstBuildingById(_candy.Building)) {
        factory->BuildingBehaviour->Select();
        return;
    }
    // With no such factory built yet, the player is taken to the building category.
    GameEvents::OpenDefaultWindow();
    GetWindow<UIBuildCategories>()->OpenCategory(Constants::CategoryBuilding);
}

void UIWindowJobCCSelect::DestroyItems()
{
    TransformExtensions::DestroyChildren(*WrapperItems);
}

} // namespace grellan
