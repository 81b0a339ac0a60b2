/*
 * Shows the market's offers with the time until the next draw, and lets the player bring that draw
 * forward with an advertisement. Opening updates the market, notes the visit and fills the slots.
 * While the window is open, a tick renews the time and the refresh button, a new draw counts as
 * another visit, and a level-up redraws the slots because it may unlock some.
 */
#include "ui/windows/market/UIWindowMarket.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/text/DurationFormat.h"
#include "framework/time/TimeTask.h"
#include "game/definitions/Constants.h"
#include "game/economy/trade/MarketManager.h"
#include "host/core/Lists.h"
#include "services/AdsExtension.h"

namespace grellan {

void UIWindowMarket::OnStarted()
{
    Base::OnStarted();
    // An item's position here is its slot number, so inactive items must be counted too.
    _items = Object().GetComponentsInChildren<UIItemMarketSlot>(Include::Inactive);
    ButtonRefresh->OnClick.Add(this, &Self::OnRefreshClick);
    GameEvents::MarketSelected.Add(this, &UIWindow::Open);
}

void UIWindowMarket::BeforeOpen()
{
    // Runs before the MarketRefresh listener is added, so ShowDraw is called directly afterwards.
    App::MarketManager().UpdateMarket();
    ShowDraw();
    ListenWhileOpen(Events::OneSecondTick, {this, &Self::UpdateTimeLeft});
    ListenWhileOpen(GameEvents::MarketRefresh, {this, &Self::ShowDraw});
    ListenWhileOpen(GameEvents::PlayerLevelUp, {this, &Self::UpdateVisual});
}

void UIWindowMarket::ShowDraw()
{
    App::MarketManager().VisitMarket();
    UpdateVisual();
}

void UIWindowMarket::UpdateVisual()
{
    UpdateTimeLeft();
    const MarketManager& market = App::MarketManager();
    for (int slot = 0; slot < Count(_items); ++slot) {
        UIItemMarketSlot& item = *_items[slot];
        item.ResetVisual();
        item.SetLocked(!market.IsSlotUnlocked(slot));
        // A locked slot that is already claimed goes on to show its goods, and SetCollected then
        // takes the lock off.
        if (!market.IsSlotUnlocked(slot) && !market.IsSlotClaimed(slot)) {
            item.SetUnlockAt(std::to_string(market.GetUnlockLevelForSlot(slot)));
            continue;
        }
        item.SetData(slot, market.GetMarketResourceDefinitionForSlot(slot));
        if (market.IsSlotClaimed(slot))
            item.SetCollected();
    }
}

void UIWindowMarket::UpdateTimeLeft()
{
    const MarketManager& market = App::MarketManager();
    TextTimeleft->SetText(DurationFormat(market.GetRefreshTask()->DurationLeft()).ToMaximumFragmentsString(2));
    // Set on every tick, as an advertisement may become ready or run out while the window is open.
    ButtonRefresh->Object().SetActive(App::Ads().IsRewardedReady() && market.IsRefreshableByAd());
}

void UIWindowMarket::OnRefreshClick()
{
    // Hidden at once on the tap. The next UpdateTimeLeft decides afresh whether it shows.
    ButtonRefresh->Object().SetActive(false);
    App::MarketManager().MarketButtonRefresh();
    App::Ads().PlayRewarded(Constants::AdRefreshMarket, {this, &Self::OnRefreshAdFinished},
                            {this, &Self::OnRefreshAdFailed});
}

// The open window hears of this draw as of any other.
void UIWindowMarket::OnRefreshAdFinished()
{
    // The new draw is made only here, once the advertisement has finished.
    App::MarketManager().SelectMarketItems();
}

void UIWindowMarket::OnRefreshAdFailed(const std::string& error)
{
    // A failure leaves the current offers as they are.
    Log::Warning(error);
}

} // namespace grellan
