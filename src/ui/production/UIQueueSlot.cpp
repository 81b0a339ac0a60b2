#include "ui/production/UIQueueSlot.h"

#include "framework/GameEvents.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/production/UIBox.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {

void UIQueueSlot::SetData(const Ref<BuildingBehaviour>& building, std::string productId, bool acceptDraggingProduct,
                          int queueSlotId, bool isEnabled)
{
    _building = building;
    _isEnabled = isEnabled;
    AcceptDraggingProduct = acceptDraggingProduct;
    QueueSlotId = queueSlotId;
    Box->SetProduct(std::move(productId));
    Box->SetEnabled(isEnabled);
}

void UIQueueSlot::OnActivated()
{
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    GameEvents::ProductDropped.Add(this, &Self::TakeProduct);
}

void UIQueueSlot::OnDeactivated()
{
    GameEvents::ProductDragging.Remove(this, &Self::ProductDragging);
    GameEvents::ProductDropped.Remove(this, &Self::TakeProduct);
}

void UIQueueSlot::ProductDragging(const Ref<UIProductSlot>& slot)
{
    if (AcceptDraggingProduct)
        TakeProduct(slot);
}

void UIQueueSlot::TakeProduct(const Ref<UIProductSlot>& slot)
{
    if (!_isEnabled || !_building || QueueSlotId < std::ssize(_building->Save().Queue))
        return;
    if (UIRayCastHelper::IsTouchOverUI(Clickable) && _building->AddToQueueSlot(slot->ProductDefinition()))
        slot->SpendInputs(this, "production_cost");
}

} // namespace grellan
