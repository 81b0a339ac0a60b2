/*
 * Creates, finds and removes the bubbles of buildings as building events arrive. Creation adds an
 * entry to the map, selection and deselection pass through it to the bubble concerned, and
 * destruction clears both the bubble and its entry.
 */
#include "world/bubbles/UIBuildingWorldInfoManager.h"

#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "host/scene/Scene.h"

namespace grellan {

namespace {

// Trees and growing fields answer a tap without a window of their own.
bool EndsInDeselection(const BuildingBehaviour& building)
{
    // True for a factory and for a field that is not producing; false for a tree and for a field
    // with a growing crop.
    return !building.IsTree() && !(building.IsField() && building.BuildingData->IsProducing());
}

} // namespace

void UIBuildingWorldInfoManager::RegisterEvents()
{
    GameEvents::BuildingCreated.Add(this, &Self::BuildingCreated);
    GameEvents::BuildingDestroyed.Add(this, &Self::BuildingDestroyed);
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::BuildingDeselected.Add(this, &Self::BuildingDeselected);
}

void UIBuildingWorldInfoManager::RefreshBuildingInfo(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    GetOrAddInfo(buildingBehaviour);
    // The lair gets a further bubble from its own template. It is not stored in the map, so the
    // selection calls here do not reach it.
    if (buildingBehaviour->Definition().Id == Constants::MinionLair)
        Instantiate(MinionLairWorldInfoTemplate, &Object())->SetData(buildingBehaviour);
}

Ref<UIBuildingWorldInfo> UIBuildingWorldInfoManager::GetOrAddInfo(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    // The lookup inserts an empty entry when there is none, and the reference lets the new bubble
    // be stored in place. Repeated calls for a building return the same bubble.
    auto& info = _buildingWorldInfos[buildingBehaviour.Get()];
    if (!info) {
        info = Instantiate(UIBuildingWorldInfoTemplate, &Object());
        info->SetData(buildingBehaviour);
    }
    return info;
}

Ref<UIBuildingWorldInfo> UIBuildingWorldInfoManager::FindInfo(Building buildingData) const
{
    // A null building is looked up under a null key, so it normally finds nothing and the caller
    // skips it.
    const auto found = _buildingWorldInfos.find(buildingData ? buildingData->BuildingBehaviour.Get() : nullptr);
    return found == _buildingWorldInfos.end() ? nullptr : found->second;
}

void UIBuildingWorldInfoManager::BuildingCreated(Building buildingData)
{
    RefreshBuildingInfo(buildingData->BuildingBehaviour);
}

void UIBuildingWorldInfoManager::BuildingDestroyed(Building buildingData)
{
    if (const auto info = FindInfo(buildingData))
        info->Object().Destroy();
    // The key is a bare address that a later building could be given, so the entry must go along
    // with its building.
    _buildingWorldInfos.erase(buildingData->BuildingBehaviour.Get());
}

void UIBuildingWorldInfoManager::BuildingSelected(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    // A window that turns to another building does not close, and so never gives the last one back.
    for (const auto& [building, info] : _buildingWorldInfos) {
        if (info)
            info->OnMyBuildingDeselected();
    }
    // Runs after the loop, since it may insert into the map being walked. Trees and growing fields
    // are passed over because no deselection would follow to clear the flag, and their bubble
    // would stay hidden.
    if (EndsInDeselection(*buildingBehaviour))
        GetOrAddInfo(buildingBehaviour)->OnMyBuildingSelected();
}

void UIBuildingWorldInfoManager::BuildingDeselected(Building buildingData)
{
    if (const auto info = FindInfo(buildingData))
        info->OnMyBuildingDeselected();
}

} // namespace grellan
