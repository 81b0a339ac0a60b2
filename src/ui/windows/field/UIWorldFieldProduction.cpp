/*
 * Shows the production display for a selected field or tree that is producing, and hides it when
 * the camera is dragged, a minion is selected or a building move starts.
 */
#include "ui/windows/field/UIWorldFieldProduction.h"

#include "framework/GameEvents.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/windows/field/UIItemProduction.h"

namespace grellan {

void UIWorldFieldProduction::OnStarted()
{
    GameEvents::BuildingSelected.Add(this, &Self::OnBuildingSelected);
    GameEvents::CameraDragStarted.Add(this, &Self::Hide);
    GameEvents::MinionSelected.Add(this, &Self::Hide);
    GameEvents::BuildingMoveStarted.Add(this, &Self::Hide);
    Hide();
}

void UIWorldFieldProduction::OnBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    // Hiding comes first, so a building that fails the test below leaves nothing from the previous
    // one.
    Hide();
    if ((building->IsField() || building->IsTree()) && building->BuildingData->IsProducing()) {
        ItemProduction->SetDataAndShow(building);
        GameEvents::OpenDefaultWindow();
    }
}

void UIWorldFieldProduction::Hide()
{
    ItemProduction->Hide();
}

} // namespace grellan
