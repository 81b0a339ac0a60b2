/*
 * Draws one market slot and carries out its purchase. The window calls ResetVisual first and then
 * the setters that fit a locked, offered or bought slot. A tap fixes the goods and the current
 * draw in a Choice; slot 0 is paid for with an advertisement, the others with a price, and both
 * ways end in ClaimReward.
 */
#include "ui/windows/market/UIItemMarketSlot.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/trade/MarketManager.h"
#include "services/AdsExtension.h"
#include "ui/widgets/prices/Checkout.h"

namespace grellan {

namespace {

constexpr int FreeSlot = 0;
constexpr char FreeSlotPlacement[] = "JobReset";

} // namespace

// Returns the parts that the other setters switch to those of an open offer, so a bought or locked
// slot can be drawn again.
void UIItemMarketSlot::ResetVisual()
{
    SetProfile(Ordinary);
    MultiColorBackground->Object().SetActive(true);
    TextAmount->Object().SetActive(true);
    ButtonBuy->Object().SetActive(true);
    WrapperLocked->SetActive(false);
    WrapperCollected->SetActive(false);
}

void UIItemMarketSlot::SetLocked(bool state)
{
    WrapperLocked->SetActive(state);
    ButtonBuy->Object().SetActive(!state);
}

void UIItemMarketSlot::SetData(int slot, const MarketResourceDefinition& definition)
{
    _slot = slot;
    // Only the address is kept, so the definition must live until the next SetData.
    _definition = &definition;
    TextAmount->SetText(definition.ResourceAmount);
    ImageIcon->SetSprite(definition.ResourceDefinition->IconParsed());
    ImageCostIcon->Object().SetActive(slot != FreeSlot);
    if (slot == FreeSlot) {
        SetBuyForAd();
        TextCost->SetText("Watch AD");
        return;
    }
    TextCost->SetText(definition.CostAmount);
    ImageCostIcon->SetSprite(definition.CostResourceDefinition->IconParsed());
    // Other costs keep the Ordinary profile that ResetVisual has set.
    if (definition.CostResource == Constants::Gem)
        SetProfile(ForGems);
}

void UIItemMarketSlot::SetCollected()
{
    WrapperLocked->SetActive(false);
    ButtonBuy->Object().SetActive(false);
    WrapperCollected->SetActive(true);
    // Bought has the same value as ForGems, so both share a background.
    MultiColorBackground->SetBackgroundIndex(Bought);
}

void UIItemMarketSlot::SetUnlockAt(const std::string& unlockAt)
{
    MultiColorBackground->Object().SetActive(false);
    TextAmount->Object().SetActive(false);
    TextUnlockAt->SetText(unlockAt);
}

void UIItemMarketSlot::SetBuyForAd()
{
    SetProfile(ForAd);
}

void UIItemMarketSlot::SetProfile(Profile profile)
{
    MultiColorBackground->SetBackgroundIndex(profile);
    MultiColorButton->SetColorProfile(profile);
}

void UIItemMarketSlot::OnBuyClick()
{
    // Copied before paying, since SetData may put another offer in this slot while an
    // advertisement plays.
    const Choice choice{_definition->Goods(), App::MarketManager().GetRefreshTask()};
    // Stops before any payment if the goods need storage and the check fails. Other goods skip the
    // check.
    if (_definition->ResourceDefinition->Storage && !StorageRoom::Check(choice.goods.Amount))
        return;
    if (_slot == FreeSlot)
        BuyForAd(choice);
    else
        BuyForCost(choice);
}

void UIItemMarketSlot::BuyForAd(const Choice& choice)
{
    if (!App::Ads().IsRewardedReady())
        return SimpleAnimation::Invalid(*ButtonBuy);
    // The choice is captured by value, because the callback may run after this call has returned.
    // The empty list means that no price was paid.
    App::Ads().PlayRewarded(FreeSlotPlacement, {this, [this, choice] { ClaimReward(choice, {}); }});
}

void UIItemMarketSlot::BuyForCost(const Choice& choice)
{
    const Price cost = _definition->Cost();
    if (Checkout::Pay(cost, *ButtonBuy, Constants::Market, 0, "buy_from_market"))
        ClaimReward(choice, {cost});
}

void UIItemMarketSlot::ClaimReward(const Choice& choice, const std::vector<Price>& cost)
{
    GameEvents::MarketBuy(choice.goods, cost);
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = choice.goods,
                                           .FromUI = this,
                                           .objDefId = Constants::Market,
                                           .actionType = "bought_from_market"}));
    // The goods are given in any case. If the market has drawn again since the tap, this slot
    // holds a new offer, which must not be marked as bought. Holding the old task in the choice
    // keeps its address from being reused, so comparing the pointers is enough.
    if (choice.draw != App::MarketManager().GetRefreshTask())
        return;
    App::MarketManager().MarkSlotClaimed(_slot);
    ResetVisual();
    SetCollected();
}

} // namespace grellan
