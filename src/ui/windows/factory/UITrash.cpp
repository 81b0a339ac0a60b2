/*
 * Shows the bin while a custom recipe is dragged; a drop on it spins the dragged icon away and has
 * the factory window remove the recipe. The object switches itself off once its handlers are
 * bound, and from then on the drag and drop events switch it on and off.
 */
#include "ui/windows/factory/UITrash.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/windows/factory/UIProductSlotCustomCandy.h"
#include "ui/windows/factory/UIWindowFactory.h"

namespace grellan {
namespace {

void SpinAway(const Ref<SceneObject>& icon)
{
    Tween::KillAll(icon);
    // The icon grows to 1.7 times its size in 0.15 s, then shrinks to nothing over 0.6 s while
    // making one full turn. It is destroyed only when both have ended.
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, 1.7f, 0.15f))
        .Append(Tween::Scale(icon, 0, 0.6f))
        .Join(Tween::LocalRotate(icon, {0, 0, -360}, 0.6f, Turn::Full).Relative())
        .OnComplete({icon, &SceneObject::Destroy});
}

} // namespace

void UITrash::OnStarted()
{
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    GameEvents::ProductDropped.Add(this, &Self::ProductDropped);
    Object().SetActive(false);
}

void UITrash::ProductDragging(const Ref<UIProductSlot>& slot)
{
    if (slot.As<UIProductSlotCustomCandy>())
        Object().SetActive(true);
}

void UITrash::ProductDropped(const Ref<UIProductSlot>& slot)
{
    if (slot.As<UIProductSlotCustomCandy>() && UIRayCastHelper::IsTouchOverUI(ImageRaycast)) {
        SpinAway(slot->GiveUpDragContent());
        GetUIParent<UIWindowFactory>()->RemoveCustomCandy(slot->ProductDefinition().ProductId);
    }
    Object().SetActive(false);
}

} // namespace grellan
