/*
 * Puts offers on sale when the player claims a level or the tutorial ends, lists them for the shop
 * and carries out purchases. Each generated offer gets a record in the save, which decides whether
 * it can still be bought. A purchase runs from BuyOffer through Pay to OnBuyCompleted, which marks
 * the record and hands out the contents. Neither event is heard until Initialize has run.
 */
#include "game/economy/trade/OfferManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/TutorialEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

constexpr char LevelUpCondition[] = "Levelup";
constexpr char TutorialEnded[] = "TutorialEnded";
constexpr char BonusSlot[] = "BonusSlot";
constexpr char RewardAction[] = "offer_reward";

OffersSave& SavedOffers()
{
    return App::CurrentSaveData().OffersSave;
}

// Asked before the gems are taken and again before the grant, because OnBuyCompleted can also be
// called on its own.
bool CheckForSale(const OfferSave& save)
{
    if (save.Purchased) {
        Log::Error("Offer already purchased: " + save.Id);
        return false;
    }
    if (!save.IsRunning()) {
        Log::Error("Offer no longer active: " + save.Id);
        return false;
    }
    return true;
}

// A price that is no resource of the game is settled outside it.
bool Pay(const OfferDefinition& def)
{
    if (def.PriceId != Constants::Gem)
        return !def.PriceResource();
    // One rounded price serves both the check and the removal, so the two agree on the amount: 4.6
    // becomes 5 gems.
    const Price price{Constants::Gem, RoundToInt(def.PriceAmount)};
    if (!App::Resources().HasPriceAmount(price))
        return false;
    App::Resources().PriceRemove(price, def.Id, 0, "buy_offer_for_gems");
    return true;
}

} // namespace

void OfferManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::PlayerLevelUpClaimed.Add(this, &OfferManager::OnPlayerLevelUpClaimed);
    TutorialEvents::TutorialCustomTriggerEvent.Add(this, &OfferManager::OnTutorialTrigger);
    onComplete();
}

std::vector<OfferObject> OfferManager::GetCurrentOfferList()
{
    std::vector<OfferObject> offers;
    for (const OfferDefinition& def : App::Definitions().GetAllOffers()) {
        const auto save = SavedOffers().GetOfferById(def.Id);
        if (def.IsPermanent || (save && save->IsRunning()))
            offers.push_back({&def, save});
    }
    // Stable, so offers with the same Order keep the order of the table.
    std::ranges::stable_sort(offers, {}, [](const OfferObject& offer) { return offer.definition->Order; });
    return offers;
}

bool OfferManager::thereIsOffer() const
{
    return SavedOffers().isThereOffer();
}

void OfferManager::GenerateOffer(const OfferDefinition& def)
{
    // An OLE date counts in days, so a Duration of 43200 seconds ends 0.5 after now.
    const double end = Clock::Now().AddSeconds(def.Duration).ToOleDate();
    const auto save = std::make_shared<OfferSave>(OfferSave{.Id = def.Id, .End = end});
    // The list and the event below share this one record, so a listener sees later changes to it.
    SavedOffers().ActiveOffers.push_back(save);
    Log::Debug("OFFER GENERATED !!: " + def.Id);
    GameEvents::OfferGenerated(OfferObject{&def, save});
}

void OfferManager::BuyOffer(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save,
                            const Ref<VostrelUIBehaviour>& fromUIPosition)
{
    currentPosition = fromUIPosition;
    if (save && !CheckForSale(*save))
        return;
    if (Pay(def))
        OnBuyCompleted(def.ProductId);
}

void OfferManager::OnBuyCompleted(const std::string& productId)
{
    const OfferDefinition& def = App::Definitions().GetOfferDefinitionForProductId(productId);
    const auto save = SavedOffers().GetOfferById(def.Id);
    if (save) {
        if (!CheckForSale(*save))
            return;
        // Set before the grant, so a second call for this record stops at CheckForSale. An offer
        // without a record skips this block and is granted at each call.
        save->Purchased = true;
        if (def.SpecialReward == BonusSlot)
            App::CurrentSaveData().BeginnersPackBought = true;
    }
    GrantContents(def);
    GameEvents::OfferPurchased(OfferObject{&def, save});
}

void OfferManager::OnPlayerLevelUpClaimed()
{
    for (const OfferDefinition& def : App::Definitions().GetAllOffers()) {
        // At or below, not equal: at level 7, an offer for level 5 that has no record yet is still
        // made.
        if (def.ConditionType == LevelUpCondition && def.ConditionValueInt <= App::Player().GetCurrentLevel())
            GenerateOnce(def);
    }
}

void OfferManager::OnTutorialTrigger(const std::string& name)
{
    if (name != TutorialEnded)
        return;
    for (const OfferDefinition& def : App::Definitions().GetAllOffers()) {
        if (def.ConditionType == TutorialEnded)
            GenerateOnce(def);
    }
}

void OfferManager::GenerateOnce(const OfferDefinition& def)
{
    // Only the presence of a record counts, not whether the offer still runs.
    if (!SavedOffers().GetOfferById(def.Id))
        GenerateOffer(def);
}

void OfferManager::GrantContents(const OfferDefinition& def) const
{
    // These rewards are not added to the resources here. They leave with the claim event below,
    // which is raised even when this list is empty.
    PriceList flying;
    for (const Price& reward : def.Rewards()) {
        if (reward.Resource.empty())
            continue;
        if (App::Definitions().GetResourceDefinition(reward.Resource).UseFlyUI)
            flying.Add(reward);
        else
            App::Resources().PriceAdd(reward, true, def.Id, 0, RewardAction);
    }
    GameEvents::ResourceClaimed(
        MakeClaim({.PriceList = flying, .FromUI = currentPosition, .objDefId = def.Id, .actionType = RewardAction}));
}

OfferManager& App::Offers()
{
    return Get<OfferManager>();
}

} // namespace grellan
