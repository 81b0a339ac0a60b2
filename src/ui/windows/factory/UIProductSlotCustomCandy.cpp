/*
 * Passes a click on an empty place to the enclosing factory window's OpenCustomCandy; a filled
 * place ignores it.
 */
#include "ui/windows/factory/UIProductSlotCustomCandy.h"

#include "ui/windows/factory/UIWindowFactory.h"

namespace grellan {

void UIProductSlotCustomCandy::OnStarted()
{
    ButtonAction->OnClick.Add(this, &Self::OnClick);
}

void UIProductSlotCustomCandy::OnClick()
{
    if (IsEmpty())
        GetComponentInParent<UIWindowFactory>()->OpenCustomCandy();
}

} // namespace grellan
