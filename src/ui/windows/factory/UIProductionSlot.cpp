/*
 * Takes a product dropped on its raycast area and asks the factory window's building to make it. A
 * pick or a drag switches the area on, and each drop switches it off again, hit or miss. When the
 * building refuses, the row of places plays the invalid animation and no inputs are spent.
 */
#include "ui/windows/factory/UIProductionSlot.h"

#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/production/UIProductSlot.h"
#include "ui/windows/factory/UIBuildingSlots.h"
#include "ui/windows/factory/UIWindowFactory.h"

namespace grellan {

void UIProductionSlot::OnStarted()
{
    const auto show = [this] { ImageRaycast->SetActive(true); };
    // A flick may be let go before its first frame of dragging.
    GameEvents::ProductPickedFromProductionList.Add(this, show);
    GameEvents::ProductDragging.Add(this, show);
    GameEvents::ProductDropped.Add(this, &Self::ProductDropped);
    ImageRaycast->SetActive(false);
}

void UIProductionSlot::ProductDropped(const Ref<UIProductSlot>& slot)
{
    const bool hit = UIRayCastHelper::IsTouchOverUI(ImageRaycast);
    ImageRaycast->SetActive(false);
    if (!hit)
        return;

    const auto window = GetUIParent<UIWindowFactory>();
    if (!window->Building()->AddProduct(slot->ProductDefinition())) {
        SimpleAnimation::Invalid(*window->Slots);
        return;
    }
    // NewestPosition is asked after AddProduct, so that it means the product just ordered. The
    // target has to move before the two calls below, which both aim at it.
    WrapperTargetDrop->Object().SetPosition(window->Slots->NewestPosition());
    slot->AcceptTo(WrapperTargetDrop->Object().Position());
    slot->SpendInputs(WrapperTargetDrop, "production_cost");
}

} // namespace grellan
