/*
 * Shows the name of the building in hand while it is being moved. The start of a move opens the
 * window; a confirmation, a cancel, a removal or the opening of a sale closes it and brings the
 * default window back.
 */
#include "ui/windows/building/UIWindowObjectName.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/records/BuildingData.h"

namespace grellan {

void UIWindowObjectName::OnStarted()
{
    Base::OnStarted();
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::BuildingPlacedOnGrid);
    GameEvents::BuildingMoveStarted.Add(this, &Self::BuildingMoveStarted);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::GiveScreenBack);
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::GiveScreenBack);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::GiveScreenBack);
    GameEvents::BuildingConfirmed.Add(this, &Self::GiveScreenBack);
    GameEvents::ShowSellBuilding.Add(this, &Self::GiveScreenBack);
}

// Sets only the text; opening the window is left to BuildingMoveStarted.
void UIWindowObjectName::BuildingPlacedOnGrid(const Ref<BuildingBehaviourData>&, const BuildingDefinition& definition)
{
    Text->SetText(definition.DisplayName);
}

void UIWindowObjectName::BuildingMoveStarted(const Ref<BuildingBehaviourData>& model)
{
    // Without a building the text stays as it was, which for a newly placed one is the name set in
    // BuildingPlacedOnGrid.
    if (const auto building = model->Building())
        Text->SetText(building->BuildingDefinition().DisplayName);
    GameEvents::FullScreenOpen(nullptr);
    Open();
}

void UIWindowObjectName::GiveScreenBack()
{
    GameEvents::OpenDefaultWindow();
    Close();
}

} // namespace grellan
