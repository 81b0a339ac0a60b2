/*
 * Creates one slot over each field and switches the whole set on and off together. Loading draws
 * slots for the fields already built, and a claimed construction adds one more. After that only
 * visibility changes: a drag from the field window or of the sickle shows the slots, while a drop,
 * the end of the sickle drag or a deselection hides them.
 */
#include "ui/windows/field/UIWorldFieldSlots.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/records/BuildingData.h"
#include "host/scene/Scene.h"
#include "ui/production/UIProductSlot.h"
#include "ui/windows/field/UIItemFieldSlot.h"
#include "ui/windows/field/UIWindowField.h"

namespace grellan {

void UIWorldFieldSlots::RegisterEvents()
{
    GameEvents::BuildingConstructionClaimed.Add(this, &Self::BuildingConstructionClaimed);
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    GameEvents::FieldSickleDragging.Add(this, &Self::ShowChilds);
    GameEvents::ProductDropped.Add(this, &Self::HideChilds);
    GameEvents::FieldSickleStopDragging.Add(this, &Self::HideChilds);
    GameEvents::BuildingDeselected.Add(this, &Self::HideChilds);
}

void UIWorldFieldSlots::DrawOverFields()
{
    for (const auto& field : App::BuildingManager().GetBuildingsById(Constants::Field)) {
        // A field still under construction gets its slot later, from BuildingConstructionClaimed.
        if (!field->IsConstructing())
            InstantiateItemOverField(field);
    }
    // New slots are hidden at once, because only a drag should bring them up.
    HideChilds();
}

void UIWorldFieldSlots::InstantiateItemOverField(const std::shared_ptr<BuildingData>& field)
{
    Instantiate(ItemTemplate, &Object())->SetData(field);
}

void UIWorldFieldSlots::BuildingConstructionClaimed(const std::shared_ptr<BuildingData>& building)
{
    if (building->BuildingDefinition().Ui != Constants::Field)
        return;
    InstantiateItemOverField(building);
    // This hides the older slots along with the new one, so the set stays in one state.
    HideChilds();
}

// Crops are also carried as ingredients, and those must not be sown on their way to the pot.
void UIWorldFieldSlots::ProductDragging(const Ref<UIProductSlot>& slot)
{
    if (slot->GetComponentInParent<UIWindowField>())
        ShowChilds();
}

void UIWorldFieldSlots::ShowChilds()
{
    TransformExtensions::ShowChilds(Object());
}

void UIWorldFieldSlots::HideChilds()
{
    TransformExtensions::HideChilds(Object());
}

} // namespace grellan
