/*
 * Lies over one field and turns drag events into work on it: a crop passing over is planted if the
 * field is idle, and the sickle claims what lies on the shelf. SetData has to come before the
 * first drag, since the handlers read the building and production it stores. Drag events are heard
 * only while the object is active.
 */
#include "ui/windows/field/UIItemFieldSlot.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/records/BuildingData.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {

void UIItemFieldSlot::SetData(const std::shared_ptr<BuildingData>& field)
{
    _building = field->BuildingBehaviour;
    // Entry 0 is the one production this slot watches. The pointer is shared with the save, so
    // changes made there show here.
    _production = field->BuildingSave.Production.at(0);
    Object().SetPosition(field->BuildingSave.Position);
}

void UIItemFieldSlot::RegisterEvents()
{
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::BuildingMoveConfirmed);
    GameEvents::BuildingDestroyed.Add(this, &Self::BuildingDestroyed);
}

void UIItemFieldSlot::OnActivated()
{
    Highlight->SetActive(false);
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    GameEvents::FieldSickleDragging.Add(this, &Self::FieldSickleDragging);
}

void UIItemFieldSlot::OnDeactivated()
{
    GameEvents::ProductDragging.Remove(this, &Self::ProductDragging);
    GameEvents::FieldSickleDragging.Remove(this, &Self::FieldSickleDragging);
}

bool UIItemFieldSlot::IsIdleUnderPointer() const
{
    return _production->Empty && UIRayCastHelper::IsTouchOverUI(ImageRaycast);
}

void UIItemFieldSlot::ProductDragging(const Ref<UIProductSlot>& slot)
{
    // Set on each drag event wherever the pointer is, so a field that can take a crop lights up
    // before it is reached.
    Highlight->SetActive(_production->Empty && _building->HaveFreeShelfSlot());
    if (!IsIdleUnderPointer())
        return;
    const ProductDefinition& crop = slot->ProductDefinition();
    if (crop.BuildingId != Constants::Field || !App::Resources().HasPriceListAmount(crop.InputPriceList))
        return;
    // Inputs are spent only after the field has taken the crop, so a refusal costs nothing.
    if (_building->AddToProductionSlot(*_production, crop))
        slot->SpendInputs(this, "field_planting");
}

void UIItemFieldSlot::FieldSickleDragging()
{
    Highlight->SetActive(_building->HaveProductInShelf());
    // The storage check is reached only with the pointer over an idle field. The shelf test has to
    // precede front(), which needs a product to be there. Each event claims one product at most.
    if (IsIdleUnderPointer() && StorageRoom::Check(1) && _building->HaveProductInShelf())
        _building->ClaimShelfProduct(_building->Save().Shelf.front(), _building->Save().Position);
}

void UIItemFieldSlot::BuildingMoveConfirmed(const Ref<BuildingBehaviourData>& data)
{
    // The event is not tied to one field, so the slot follows only when the moved building is its
    // own.
    if (data->IsMovingBuildingAround && data->GetComponent<BuildingBehaviour>() == _building)
        Object().SetPosition(data->Object().Position());
}

void UIItemFieldSlot::BuildingDestroyed(const std::shared_ptr<BuildingData>& building)
{
    // A slot with no building left has nothing to compare, and goes at the next destruction of any
    // building.
    if (!_building || building == _building->BuildingData)
        Object().Destroy();
}

} // namespace grellan
