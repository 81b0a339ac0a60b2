/*
 * Opens for a selected field that is neither under construction nor producing, with the sickle if
 * its shelf holds a product and the recipes if not. It doesn't plant or harvest itself: sickle
 * drags are passed on as GameEvents for others to act on, and a product drop only decides whether
 * the window closes.
 */
#include "ui/windows/field/UIWindowField.h"

#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/VisualElement.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/production/UIBuildingRecipes.h"
#include "ui/production/UIProductSlot.h"
#include "ui/widgets/drag/ToolHint.h"

namespace grellan {

void UIWindowField::OnStarted()
{
    ToolHint::Bind(*DraggableSickle, *Arrow);
    DraggableSickle->DraggableDragStarted.Add(this, &Self::SickleDragStarted);
    DraggableSickle->DraggableDragged.Add(this, &Self::SickleDragged);
    // A sweep ends alike on a target or off one, because the work is done while dragging and not
    // at the release.
    DraggableSickle->DraggableReleasedOnTarget.Add(this, &Self::SweepEnded);
    DraggableSickle->DraggableReleasedOutsideTarget.Add(this, &Self::SweepEnded);
    // A click without a drag sends the stop event but leaves out the tutorial's sweep trigger.
    DraggableSickle->DraggableClicked.Add(this, &Self::SickleReleased);
    GameEvents::BuildingSelected.Add(this, &Self::OnBuildingSelected);
}

void UIWindowField::OnBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (!building->IsField() || building->BuildingData->IsConstructing() || building->BuildingData->IsProducing())
        return;
    _building = building;
    // Decided once for each selection; a field harvested while the window is open does not bring
    // up the recipes by itself.
    const bool ripe = building->HaveProductInShelf();
    SickleWrapper->SetActive(ripe);
    Recipes->Object().SetActive(!ripe);
    if (ripe)
        VisualElement::AttachMeHere(DraggableSickle->Object(), "Sickle");
    else
        Recipes->ShowProductsOf(building->Definition());
    Open();
}

void UIWindowField::BeforeOpen()
{
    ToolHint::Reset(*DraggableSickle, *Arrow);
    ListenWhileOpen(GameEvents::ProductDropped, {this, &Self::ProductDropped});
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::OnResourceChanged});
}

void UIWindowField::BeforeClose()
{
    if (_building)
        GameEvents::BuildingDeselected(_building->BuildingData);
}

void UIWindowField::ProductDropped(const Ref<UIProductSlot>& slot)
{
    // Judged by the selected field alone: a drag that planted only neighbouring fields leaves the
    // window open, ready for another crop.
    const bool planted = _building && _building->BuildingData->IsProducing();
    if (planted || slot->ProductDefinition().ProductId == Constants::SickleId)
        Close();
}

void UIWindowField::OnResourceChanged()
{
    Recipes->RefreshCounts();
}

void UIWindowField::SickleDragStarted()
{
    GameEvents::FieldSickleStartDrag();
}

void UIWindowField::SickleDragged()
{
    GameEvents::FieldSickleDragging();
}

void UIWindowField::SweepEnded()
{
    SickleReleased();
    TutorialEvents::TutorialCustomTriggerEvent("SickleSwept");
}

void UIWindowField::SickleReleased()
{
    GameEvents::FieldSickleStopDragging();
}

} // namespace grellan
