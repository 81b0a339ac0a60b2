/*
 * Turns a product let go over the zone into a chosen ingredient of the window around it. It
 * listens only while active, and the zone is on only from the start of a drag to the drop.
 */
#include "ui/windows/candy/UICustomCandyIngredientDrop.h"

#include "framework/GameEvents.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/windows/candy/UIWindowCustomCandy.h"

namespace grellan {

void UICustomCandyIngredientDrop::OnActivated()
{
    ImageRaycast->SetActive(false);
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    GameEvents::ProductDropped.Add(this, &Self::ProductDropped);
}

void UICustomCandyIngredientDrop::OnDeactivated()
{
    GameEvents::ProductDragging.Remove(this, &Self::ProductDragging);
    GameEvents::ProductDropped.Remove(this, &Self::ProductDropped);
}

void UICustomCandyIngredientDrop::ProductDropped(const Ref<UIProductSlot>& slot)
{
    // Tested before the zone is switched off, since an inactive image could not be hit.
    const bool hit = UIRayCastHelper::IsTouchOverUI(ImageRaycast);
    ImageRaycast->SetActive(false);
    if (hit)
        GetUIParent<UIWindowCustomCandy>()->OnIngredientSelected(slot);
}

} // namespace grellan
