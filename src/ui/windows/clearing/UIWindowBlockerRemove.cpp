/*
 * Opens on the selection of a primary blocker and removes it for its price. The selected blocker
 * is kept from that event until the button is pressed, and the cost is read from its definition
 * both times.
 */
#include "ui/windows/clearing/UIWindowBlockerRemove.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/BlockerDefinition.h"
#include "host/widgets/Button.h"
#include "ui/widgets/prices/Checkout.h"
#include "world/grid/Blocker.h"

namespace grellan {

void UIWindowBlockerRemove::OnStarted()
{
    Base::OnStarted();
    CloseOnClick({ButtonClose});
    ButtonRemove->OnClick.Add(this, &Self::Remove);
    GameEvents::BlockerSelected.Add(this, &Self::BlockerSelected);
}

void UIWindowBlockerRemove::BlockerSelected(const Ref<Blocker>& blocker)
{
    if (!blocker->Definition().IsPrimary() || blocker->IsRemoved())
        return;
    _blocker = blocker;
    ShowCost(blocker->Definition().RemoveCost);
    Open();
}

void UIWindowBlockerRemove::Remove()
{
    const Price& cost = _blocker->Definition().RemoveCost;
    // IsHiding is tested first, so a second press during the closing animation never reaches the
    // payment.
    if (IsHiding() || !Checkout::Pay(cost, *ButtonRemove, _blocker->BlockerId, 0, "blocker_remove"))
        return;
    _blocker->Remove();
    Close();
}

} // namespace grellan
