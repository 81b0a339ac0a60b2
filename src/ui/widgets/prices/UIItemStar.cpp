/*
 * Shows a star as one of two objects, switched together so that exactly one is active.
 */
#include "ui/widgets/prices/UIItemStar.h"

#include "framework/tweens/SimpleAnimation.h"

namespace grellan {

void UIItemStar::SetActive(bool state)
{
    Active->SetActive(state);
    Inactive->SetActive(!state);
}

void UIItemStar::Activate()
{
    SetActive(true);
    // Bumped only after it has been switched on.
    SimpleAnimation::Bump(*Active);
}

} // namespace grellan
