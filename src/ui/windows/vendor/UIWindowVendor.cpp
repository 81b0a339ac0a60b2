/*
 * Runs the vendor's window from the day's quests to the gift, reading its state from the vendor
 * save each time. Opening draws the day and starts listeners that last while the window is open:
 * the clock, a newly generated day and changes in resources. Each completed quest refreshes the
 * count, and once enough are done the gift wobbles and its button appears. Tapping the gift turns
 * to the claim page; the claim there sets the saved flag, pays out and closes the window, and Open
 * refuses from then on while that flag stays set.
 */
#include "ui/windows/vendor/UIWindowVendor.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/text/DurationFormat.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/trade/VendorManager.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "ui/widgets/prices/PriceRows.h"

namespace grellan {

namespace {

constexpr Vec3 GiftTilt{0, 15, 0};
constexpr float GiftTiltSeconds = 0.6f;

// Looks the save up on each call and returns a reference, so callers see a newly generated day at
// once and can write to it.
VendorSave& Day()
{
    return App::CurrentSaveData().VendorSave;
}

int CompletedQuests()
{
    return static_cast<int>(std::ranges::count(Day().Quests, true, &VendorQuestSave::IsCompleted));
}

// Measured against the fixed QuestCount and not the length of the list, so an empty or short list
// does not count as finished.
bool AllQuestsCompleted()
{
    return CompletedQuests() >= VendorManager::QuestCount;
}

} // namespace

// The tap may come before the tick that would have begun a new day.
void UIWindowVendor::Open()
{
    App::VendorManager().OneSecondTick();
    if (!Day().IsFinalRewardClaimed && !Day().Quests.empty())
        Base::Open();
}

void UIWindowVendor::OnStarted()
{
    Base::OnStarted();
    GameEvents::VendorSelected.Add(this, &Self::Open);
    GameEvents::VendorQuestCompleted.Add(this, &Self::VendorQuestCompleted);
    ButtonInfo->OnClick.Add(this, &Self::OnInfoClick);
    // Goes straight to the panel's own Close, so the vendor window behind it stays open.
    ButtonInfoOk->OnClick.Add(WrapperInfo, &UIWindow::Close);
    ButtonReward->OnClick.Add(this, &Self::OnRewardClick);
    ButtonClaimReward->OnClick.Add(this, &Self::OnClaimRewardClick);
}

void UIWindowVendor::BeforeOpen()
{
    // These three handlers are needed only while the window can be seen. The subscriptions in
    // OnStarted are plain ones, because VendorSelected has to reach a closed window in order to
    // open it.
    ListenWhileOpen(Events::OneSecondTick, {this, &Self::UpdateTimeLeft});
    ListenWhileOpen(App::VendorManager().OnGenerated, {this, &Self::ShowDay});
    // New stock changes what the quests show but not how many are completed, so the quest row is
    // redrawn without touching the count or the gift.
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::ShowQuests});
    ShowDay();
    LoadInfoRewards();
}

void UIWindowVendor::BeforeClose()
{
    WrapperInfo->Close();
    WobbleGift(false);
}

void UIWindowVendor::ShowDay()
{
    // OnRewardClick hides this page, so it has to be switched on again for a new day, or for a
    // gift that was opened but not claimed.
    WrapperDefault->SetActive(true);
    FinishedOverlay->SetActive(Day().IsFinalRewardClaimed);
    RewardPrice->SetData(Day().FinalReward);
    UpdateTimeLeft();
    UpdateCompletionStatus();
}

void UIWindowVendor::LoadInfoRewards()
{
    // The exchange returns the old flag while setting it, so the first opening fills the panel and
    // later ones leave at once. The list comes from the definitions and not from the day, so one
    // filling is enough.
    if (std::exchange(_rewardsLoaded, true))
        return;
    const auto& gifts = App::Definitions().GetDefinitions().VendorFinalRewards;
    FillRow(InfoRewardPrice, gifts, [](UIPrice& tile, const auto& gift) { tile.SetData(gift.Reward); });
}

void UIWindowVendor::UpdateTimeLeft()
{
    RewardTimeLeftText->SetText(DurationFormat::GetFormatWithSeconds(VendorManager::TimeToNextDay()));
}

void UIWindowVendor::ShowQuests()
{
    FillRow(Quests, Day().Quests, &UIVendorQuest::SetData);
}

void UIWindowVendor::UpdateCompletionStatus()
{
    ShowQuests();
    // Two finished quests out of three read as 2/3.
    RewardCompleteText->SetText("{0}/{1}", CompletedQuests(), Count(Day().Quests));
    ButtonReward->Object().SetActive(AllQuestsCompleted());
    WobbleGift(AllQuestsCompleted());
}

void UIWindowVendor::WobbleGift(bool wobbles)
{
    // Comes first because this method runs again on each refresh: the gift returns to rest before
    // a new wobble starts. With false this is all that happens, which is how BeforeClose ends the
    // wobble.
    Tween::RewindAll(*Gift);
    if (wobbles)
        Tween::LocalRotate(Gift, GiftTilt, GiftTiltSeconds).Looped(Tween::Forever, Loop::Yoyo);
}

void UIWindowVendor::VendorQuestCompleted()
{
    UpdateCompletionStatus();
    SimpleAnimation::Bump(*RewardCompleteText);
}

void UIWindowVendor::OnInfoClick()
{
    WrapperInfo->Open();
    TutorialEvents::TutorialCustomTriggerEvent("VendorInfoClick");
}

// Only turns the page. Nothing is paid or saved here, so leaving before the claim keeps the gift
// available.
void UIWindowVendor::OnRewardClick()
{
    if (Day().IsFinalRewardClaimed || !AllQuestsCompleted())
        return SimpleAnimation::Invalid(*ButtonReward);
    FinishedOverlay->SetActive(true);
    WrapperDefault->SetActive(false);
}

void UIWindowVendor::OnClaimRewardClick()
{
    // The flag is set before the payout, so a second tap while the window is closing finds it true
    // and pays nothing.
    if (std::exchange(Day().IsFinalRewardClaimed, true))
        return;
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = Day().FinalReward,
                                           .WorldPosition = ButtonClaimReward->Object().Position(),
                                           .objDefId = Day().FinalRewardDefId,
                                           .actionType = UIVendorQuest::ConfirmAction}));
    Close();
}

} // namespace grellan
