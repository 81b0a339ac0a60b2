/*
 * The mark goes up on a market refresh and down on a visit, and once loading completes it follows
 * whether the market was visited.
 */
#include "ui/hud/buttons/UIMarketNotification.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/trade/MarketManager.h"

namespace grellan {

void UIMarketNotification::RegisterEvents()
{
    GameEvents::MarketRefresh.Add(this, [this] { Mark(true); });
    GameEvents::MarketVisit.Add(this, [this] { Mark(false); });
}

void UIMarketNotification::OnLoadingCompleted()
{
    Mark(!App::MarketManager().IsVisited());
}

} // namespace grellan
