/*
 * Handles the blockers that are not primary, on top of the drag-and-buy flow of its base. A
 * selection stores the blocker and opens the window; the base then calls back into Refresh, Remove
 * and Buy, which all act on that stored blocker.
 */
#include "ui/windows/clearing/UIWindowBlockerRemoveSmall.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/rows/BlockerDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "ui/windows/clearing/UIBlockerWorldInfo.h"
#include "world/grid/Blocker.h"

namespace grellan {

void UIWindowBlockerRemoveSmall::OnStarted()
{
    Base::OnStarted();
    GameEvents::BlockerSelected.Add(this, &Self::BlockerSelected);
}

void UIWindowBlockerRemoveSmall::BeforeClose()
{
    WorldInfo->Hide();
}

void UIWindowBlockerRemoveSmall::BlockerSelected(const Ref<Blocker>& blocker)
{
    if (blocker->Definition().IsPrimary() || blocker->IsRemoved())
        return;
    // Must be set before OpenFor, which calls Refresh and so hands this blocker to the bubble.
    _blocker = blocker;
    OpenFor(blocker->Object(), blocker->Definition().RemoveCost);
}

void UIWindowBlockerRemoveSmall::Refresh()
{
    Base::Refresh();
    WorldInfo->Show(_blocker);
}

void UIWindowBlockerRemoveSmall::Remove(const Price& tools)
{
    App::Resources().PriceRemove(tools, _blocker->BlockerId, 0, "blocker_remove_small");
    _blocker->Remove();
}

void UIWindowBlockerRemoveSmall::Buy(const Price& tools, const Price& gems)
{
    App::Resources().PriceRemove(gems, _blocker->BlockerId, 0, "blocker_buy_missing_resource");
    // One tool per purchase: with 1 held of 3 needed, it takes two purchases before the base
    // offers the tool for dragging.
    App::Resources().AddResource(tools.Resource, 1, true);
}

} // namespace grellan
