/*
 * Spends the automatic player's stock at the market, the vendor and the shop. An errand first
 * reads the game's state and returns false, before any tap, when nothing is worth doing; otherwise
 * it taps its way to the goal and returns true. Achieve gets a test on the live game state, so a
 * deal is judged by the game's record and not by the tap.
 */
#include "drive/autoplay/Errands.h"

#include "game/economy/trade/MarketManager.h"
#include "game/economy/trade/OfferManager.h"

namespace grellan::Errands {

namespace {

constexpr int FreeSlot = 0;
// Of each tool and building material
constexpr int SuppliesWanted = 5;

// The free slot passes before price and stock are considered. Other offers must cost no gems and
// be payable twice over. Goods with a storage also need room and a shortfall in the plan; the rest
// are bought while fewer than five are held, so at 4 but not at 5.
bool IsBargain(int slot)
{
    const MarketManager& market = App::MarketManager();
    if (!market.IsSlotUnlocked(slot))
        return false;
    const MarketResourceDefinition& offer = market.GetMarketResourceDefinitionForSlot(slot);
    if (slot == FreeSlot)
        return true;
    if (offer.CostResource == Constants::Gem || !Town::CanSplashOut(offer.Cost()))
        return false;
    if (offer.ResourceDefinition->Storage)
        return Town::HasRoomFor(offer.ResourceAmount) && Plan().Shortfall(offer.Resource) > 0;
    return Town::Held(offer.Resource) < SuppliesWanted;
}

void BuyBargains(Hands& hands)
{
    const MarketManager& market = App::MarketManager();
    for (int slot = 0; slot < market.GetMarketSlotCount(); ++slot) {
        if (!IsBargain(slot))
            continue;
        // Remembered before the tap: if the offers are redrawn meanwhile, the changed task ends
        // the wait even though the slot reads as unclaimed.
        const auto draw = market.GetRefreshTask();
        hands.Tap(fmt::format("Slot{}/Buy", slot + 1));
        hands.Achieve(slot == FreeSlot ? "advertisements for gifts" : "market purchases",
                      [&] { return market.IsSlotClaimed(slot) || market.GetRefreshTask() != draw; });
        hands.Settle();
    }
}

void HandOver(Hands& hands, const VendorQuestSave& quest, int number)
{
    const std::string button = fmt::format("Quest{}/Confirm", number);
    const Price wish = quest.Conditions.front();
    if (CustomCandyRequirementData::IsStringCustomCandyRequirement(wish.Resource)) {
        hands.Tap(button);
        ChooseCandy(hands, wish);
    }
    hands.Tap(button);
    hands.Achieve("vendor quests", [&] { return quest.IsCompleted; });
}

} // namespace

bool GoToMarket(Hands& hands)
{
    const MarketManager& market = App::MarketManager();
    // After the first visit only the free slot brings the player back; paid bargains are picked up
    // along the way.
    if (!Town::IsFeatureOpen(Constants::Market) || (market.IsVisited() && !IsBargain(FreeSlot)))
        return false;
    hands.Tap("ButtonMarket");
    BuyBargains(hands);
    if (market.IsRefreshableByAd()) {
        const auto draw = market.GetRefreshTask();
        hands.Tap("MarketWindow/ButtonRefresh");
        hands.Achieve("advertisements for new offers", [&] { return market.GetRefreshTask() != draw; });
        BuyBargains(hands);
    }
    return true;
}

bool ServeVendor(Hands& hands)
{
    const VendorSave& day = Town::Saved().VendorSave;
    const auto quests = day.Quests;
    const auto ready = std::ranges::find_if(
        quests, [](const auto& quest) { return !quest->IsCompleted && CanHandOver(quest->Conditions); });
    // all_of holds for an empty list, hence the first check. A due gift means no quest is
    // incomplete, so past the guard below `ready` is valid whenever no gift is due.
    const bool isGiftDue =
        !quests.empty() && !day.IsFinalRewardClaimed && std::ranges::all_of(quests, &VendorQuestSave::IsCompleted);
    if (ready == quests.end() && !isGiftDue)
        return false;

    hands.Visit(hands.Find("Landmarks/Vendor"));
    if (!isGiftDue) {
        HandOver(hands, **ready, 1 + IndexOf(quests, *ready));
        return true;
    }
    hands.Tap("ButtonReward");
    hands.Tap("GiftPage/ButtonClaim");
    hands.Achieve("vendor gifts", [&] { return day.IsFinalRewardClaimed; });
    return true;
}

// The packs that are on sale only for a while. The first of them, with its extra place, is saved up for.
bool BuyOffer(Hands& hands)
{
    for (const auto& [offer, sale] : OfferManager::GetCurrentOfferList()) {
        if (!sale || sale->Purchased)
            continue;
        // The price is rounded up, so 4.2 needs 5. An offer out of reach ends the search, since
        // buying a later one would eat into the savings.
        if (!Town::Has(Price{offer->PriceId, CeilToInt(offer->PriceAmount)}))
            return false;
        hands.Tap("ButtonShop");
        hands.Tap(offer->Id + "/Buy");
        hands.Achieve("shop offers", [bought = sale] { return bought->Purchased; });
        return true;
    }
    return false;
}

} // namespace grellan::Errands
