/*
 * Shows a bubble over a building with its first production's product, time left and speedup cost,
 * redrawn on each one-second tick. Refresh hides the bubble when the production is no longer
 * running, and hiding also ends the tick subscription.
 */
#include "ui/windows/field/UIItemProduction.h"

#include "framework/Events.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/production/GemSpeedup.h"

namespace grellan {

void UIItemProduction::OnStarted()
{
    Base::OnStarted();
    ButtonSpeedup->OnClick.Add(this, &Self::OnSpeedupClick);
}

void UIItemProduction::SetDataAndShow(const Ref<BuildingBehaviour>& building)
{
    // Drops the subscription and production of an earlier showing; without it, showing the bubble
    // twice would subscribe to the tick twice.
    Hide();
    _buildingBehaviour = building;
    _production = building->Save().Production.at(0);
    ImageProductIcon->SetSprite(_production->Product.ResourceDefinition().IconParsed());
    Object().SetActive(true);
    Events::OneSecondTick.Add(this, &Self::UpdateVisual);
    Refresh();
}

void UIItemProduction::Refresh()
{
    if (!_buildingBehaviour || !GemSpeedup::IsRunning(_production.get())) {
        Hide();
        return;
    }
    RefreshPositionTo(_buildingBehaviour->Object().Position() + PositionOffset);
    TextTimeleft->SetText(_production->DurationString());
    TextSpeedupCost->SetText(_buildingBehaviour->BuildingData->GetSpeedupCost());
}

void UIItemProduction::Hide()
{
    Events::OneSecondTick.Remove(this, &Self::UpdateVisual);
    _production.reset();
    Object().SetActive(false);
}

void UIItemProduction::OnSpeedupClick()
{
    GemSpeedup::Buy(_production.get(), *ButtonSpeedup, "field_speedup");
    // Redraws at once instead of at the next tick, so the bubble goes straight away if the
    // production has stopped running.
    Refresh();
}

} // namespace grellan
