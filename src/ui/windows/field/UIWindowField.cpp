#include "ui/windows/field/UIWindowField.h"

#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "tutorial/elements/VisualElement.h"
#include "ui/production/UIBuildingRecipes.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {
namespace {

constexpr float CarriedSickleScale = 0.5f;
constexpr float SickleSeconds = 0.3f;

} // namespace

void UIWindowField::OnStarted()
{
    DraggableSickle->DraggableDragStarted.Add(this, &Self::SickleDragStarted);
    DraggableSickle->DraggableDragged.Add(this, &Self::SickleDragged);
    DraggableSickle->DraggableReleasedOnTarget.Add(this, &Self::SickleReleased);
    DraggableSickle->DraggableReleasedOutsideTarget.Add(this, &Self::SickleReleased);
    DraggableSickle->DraggableClicked.Add(this, &Self::SickleReleased);
    GameEvents::BuildingSelected.Add(this, &Self::OnBuildingSelected);
}

void UIWindowField::OnBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (!building->IsField() || building->BuildingData->IsConstructing() || building->BuildingData->IsProducing())
        return;
    _building = building;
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
    DraggableSickle->Object().SetLocalScale(1);
    Arrow->Fade(1, 0);
    GameEvents::ProductDropped.Add(this, &Self::ProductDropped);
    GameEvents::ResourceChanged.Add(this, &Self::OnResourceChanged);
}

void UIWindowField::BeforeClose()
{
    GameEvents::ProductDropped.Remove(this, &Self::ProductDropped);
    GameEvents::ResourceChanged.Remove(this, &Self::OnResourceChanged);
    if (_building)
        GameEvents::BuildingDeselected(_building->BuildingData);
}

void UIWindowField::ProductDropped(const Ref<UIProductSlot>& slot)
{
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
    Tween::Scale(DraggableSickle->Object(), CarriedSickleScale, SickleSeconds);
    Arrow->Fade(0, SickleSeconds);
}

void UIWindowField::SickleDragged()
{
    GameEvents::FieldSickleDragging();
}

void UIWindowField::SickleReleased()
{
    GameEvents::FieldSickleStopDragging();
    Tween::Scale(DraggableSickle->Object(), 1, SickleSeconds);
    Arrow->Fade(1, SickleSeconds);
}

} // namespace grellan
