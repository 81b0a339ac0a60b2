/*
 * Reacts to each created building that is still under construction: a very short one is completed
 * on the spot, any other gets a panel of its own.
 */
#include "ui/windows/building/UIWorldBuildingConstruction.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/save/records/BuildingData.h"
#include "host/scene/Scene.h"

namespace grellan {

namespace {

constexpr float ShortestPanelSeconds = 1;

} // namespace

void UIWorldBuildingConstruction::OnStarted()
{
    Base::OnStarted();
    GameEvents::BuildingCreated.Add(this, &Self::BuildingCreated);
}

void UIWorldBuildingConstruction::BuildingCreated(const std::shared_ptr<BuildingData>& building)
{
    if (!building->IsConstructing())
        return;
    // A duration of 0.5 is completed at once, while exactly 1 still gets a panel.
    if (building->BuildingDefinition().BuildDuration < ShortestPanelSeconds)
        building->CompleteConstruction();
    else
        Instantiate(ItemTemplate, uiObject)->SetData(building);
}

} // namespace grellan
