/*
 * Shows one vendor quest from its save record and carries it through to payment. SetData draws the
 * record, and the confirm button then either opens the candy choice or hands in the goods,
 * depending on what the first condition holds. A chosen candy is written into that same condition,
 * and SetData runs again to redraw the quest as one ready to send. Handing in marks the shared
 * record as completed before the completion event goes out, so listeners that count finished
 * quests see the new total.
 */
#include "ui/windows/vendor/UIVendorQuest.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Constants.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/save/records/VendorQuestSave.h"
#include "host/core/Lists.h"
#include "ui/widgets/prices/PriceRows.h"
#include "ui/windows/jobs/requests/UIWindowJobCCSelect.h"

namespace grellan {

// Hides the whole row first, because a candy quest never fills it and tiles of the previous quest
// would otherwise stay visible. A quest without conditions leaves _questSave null, which
// OnConfirmClick treats as nothing to do.
void UIVendorQuest::SetData(const std::shared_ptr<VendorQuestSave>& questSave)
{
    UIBase::HideElements(Conditions);
    _questSave = questSave->Conditions.empty() ? nullptr : questSave;
    if (!_questSave)
        return Log::Error("VendorQuest id:" + questSave->QuestId + " is missing conditions");

    ShowConditions();
    ButtonConfirmText->SetText(AwaitsChoice() ? "Choose" : "Send");
    CompletedOverlay->SetActive(questSave->IsCompleted);
    Reward->SetData({Constants::Coin, questSave->CoinReward});
    // The pay depends on the candy, so the number just written is covered until one is chosen.
    if (AwaitsChoice())
        Reward->Text->SetText("?");
}

// Picks one of three looks: a candy already chosen, a candy request still open, or a row of plain
// goods. The candy widget is switched on for the first two and off for the third.
void UIVendorQuest::ShowConditions()
{
    const bool isChosen = CustomCandyData::IsStringCustomCandy(FirstCondition().Resource);
    CustomCandyCondition->Object().SetActive(isChosen || AwaitsChoice());
    if (isChosen)
        return ShowChosenCandy();
    if (AwaitsChoice()) {
        _customCandyRequirementData = CustomCandyRequirementData(FirstCondition().Resource);
        _customCandyRequirementData.RequiredAmount = FirstCondition().Amount;
        return CustomCandyCondition->SetData(_customCandyRequirementData);
    }

    FillRow(Conditions, _questSave->Conditions,
            [](UIResourceRequirement& tile, const Price& goods) { tile.SetData(goods.Resource, goods.Amount, true); });
}

// The choice overwrites the request in the save, so after a restart the candy has to speak for it.
void UIVendorQuest::ShowChosenCandy()
{
    const auto& [id, amount] = FirstCondition();
    // Requirement data that already fits the candy is kept. Otherwise, as with the empty data
    // after a restart, the building and the required ingredient are read back from the candy,
    // whose first ingredient counts as the required one.
    if (!_customCandyRequirementData.IsEligibleCustomCandy(id)) {
        const CustomCandyData candy(id);
        _customCandyRequirementData.Building = candy.Building;
        _customCandyRequirementData.RequiredResource = candy.Ingredients.at(0);
    }
    CustomCandyCondition->SetData(_customCandyRequirementData);
    CustomCandyCondition->SelectCustomCandy(id);
    // Reads as owned over needed: with 2 in stock and 5 wanted it shows 2/5.
    CustomCandyCondition->TextCount->SetText("{0}/{1}", App::Resources().GetResourceAmount(id), amount);
}

// Returns a reference into the save, so OnCandyChosen can write through it. Needs a quest with at
// least one condition, which SetData ensures by keeping no other kind.
Price& UIVendorQuest::FirstCondition() const
{
    return _questSave->Conditions.front();
}

// The resource string itself carries the state: once a candy id replaces the request, this turns
// false and the button moves from choosing to sending.
bool UIVendorQuest::AwaitsChoice() const
{
    return CustomCandyRequirementData::IsStringCustomCandyRequirement(FirstCondition().Resource);
}

void UIVendorQuest::OnConfirmClick()
{
    if (!_questSave || _questSave->IsCompleted)
        return;
    if (AwaitsChoice())
        OnChooseClick();
    else
        OnSendClick();
}

// A candy chosen for a quest of yesterday is not forced on today's.
void UIVendorQuest::OnChooseClick()
{
    // The lambda holds its own shared pointer to the quest, so that record stays alive while the
    // choice is open and a new quest cannot appear at the same address and pass the comparison.
    const auto chosen = [this, quest = _questSave](const std::string& candyId) {
        if (quest == _questSave)
            OnCandyChosen(candyId);
    };
    GetComponentInParent<UIWindow>()->GetWindow<UIWindowJobCCSelect>()->OpenWithResource(_customCandyRequirementData,
                                                                                         {this, chosen});
}

void UIVendorQuest::OnCandyChosen(const std::string& candyId)
{
    FirstCondition().Resource = candyId;
    // Fixes the pay from the candy's value and the requested amount: a value of 40 and an amount
    // of 3 give 120. A product too large for the type stops at its limit instead of wrapping
    // round.
    _questSave->CoinReward = SaturatingMultiply(CustomCandyData(candyId).GetCoinValue(), FirstCondition().Amount);
    SetData(_questSave);
}

void UIVendorQuest::OnSendClick()
{
    const PriceList goods(_questSave->Conditions);
    // Goods are taken when all of them are in stock. A tester who lacks some loses nothing and
    // still goes on to the reward; any other player gets the invalid animation and the quest stays
    // open.
    if (App::Resources().HasPriceListAmount(goods))
        GameEvents::ResourceUsed(ClaimOf(goods));
    else if (!App::Player().IsTester())
        return SimpleAnimation::Invalid(*ButtonConfirm);

    GameEvents::ResourceClaimed(ClaimOf(Price{Constants::Coin, _questSave->CoinReward}));
    // Must come before VendorQuestCompleted, since the vendor window answers that event by
    // counting this flag.
    _questSave->IsCompleted = true;
    CompletedOverlay->SetActive(true);
    GameEvents::VendorQuestCompleted();
}

// Builds both the payment of goods and the payout of coins, so the two carry the same quest id and
// action name.
std::shared_ptr<EventResourceClaimed> UIVendorQuest::ClaimOf(const PriceList& prices)
{
    return MakeClaim(
        {.PriceList = prices, .FromUI = this, .objDefId = _questSave->QuestId, .actionType = ConfirmAction});
}

} // namespace grellan
