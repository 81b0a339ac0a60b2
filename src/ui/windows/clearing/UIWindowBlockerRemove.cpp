#include "ui/windows/clearing/UIWindowBlockerRemove.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/rows/BlockerDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "host/widgets/Button.h"
#include "world/grid/Blocker.h"

namespace grellan {

void UIWindowBlockerRemove::OnStarted()
{
    Base::OnStarted();
    ButtonClose->OnClick.Add(this, &UIWindow::Close);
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
    if (IsHiding())
        return;
    const Price& cost = _blocker->Definition().RemoveCost;
    if (!App::Resources().HasPriceAmount(cost))
        return SimpleAnimation::Invalid(*ButtonRemove);
    App::Resources().PriceRemove(cost, _blocker->BlockerId, 0, "blocker_remove");
    _blocker->Remove();
    Close();
}

} // namespace grellan
