#include "ui/windows/vendor/UIWindowVendor.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/text/DurationFormat.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/trade/VendorManager.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "tutorial/TutorialEvents.h"

namespace grellan {

namespace {

constexpr Vec3 GiftTilt{0, 15, 0};
constexpr float GiftTiltSeconds = 0.6f;

VendorSave& Day()
{
    return App::CurrentSaveData().VendorSave;
}

int CompletedQuests()
{
    return static_cast<int>(std::ranges::count(Day().Quests, true, &VendorQuestSave::IsCompleted));
}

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
    ButtonInfoOk->OnClick.Add(WrapperInfo, &UIWindow::Close);
    ButtonReward->OnClick.Add(this, &Self::OnRewardClick);
    ButtonClaimReward->OnClick.Add(this, &Self::OnClaimRewardClick);
}

void UIWindowVendor::BeforeOpen()
{
    Events::OneSecondTick.Add(this, &Self::UpdateTimeLeft);
    App::VendorManager().OnGenerated.Add(this, &Self::ShowDay);
    ShowDay();
    LoadInfoRewards();
}

void UIWindowVendor::BeforeClose()
{
    Events::OneSecondTick.Remove(this, &Self::UpdateTimeLeft);
    App::VendorManager().OnGenerated.Remove(this, &Self::ShowDay);
    WrapperInfo->Close();
    WobbleGift(false);
}

void UIWindowVendor::ShowDay()
{
    WrapperDefault->SetActive(true);
    FinishedOverlay->SetActive(Day().IsFinalRewardClaimed);
    RewardPrice->SetData(Day().FinalReward);
    UpdateTimeLeft();
    UpdateCompletionStatus();
}

void UIWindowVendor::LoadInfoRewards()
{
    if (std::exchange(_rewardsLoaded, true))
        return;
    const auto& gifts = App::Definitions().GetDefinitions().VendorFinalRewards;
    for (int i = 0; i < Count(InfoRewardPrice); ++i) {
        InfoRewardPrice[i]->Object().SetActive(HasIndex(gifts, i));
        if (HasIndex(gifts, i))
            InfoRewardPrice[i]->SetData(gifts[i].Reward);
    }
}

void UIWindowVendor::UpdateTimeLeft()
{
    RewardTimeLeftText->SetText(DurationFormat::GetFormatWithSeconds(VendorManager::TimeToNextDay()));
}

void UIWindowVendor::UpdateCompletionStatus()
{
    for (int i = 0; i < Count(Quests); ++i) {
        Quests[i]->Object().SetActive(HasIndex(Day().Quests, i));
        if (HasIndex(Day().Quests, i))
            Quests[i]->SetData(Day().Quests[i]);
    }
    RewardCompleteText->SetText("{0}/{1}", CompletedQuests(), Count(Day().Quests));
    ButtonReward->Object().SetActive(AllQuestsCompleted());
    WobbleGift(AllQuestsCompleted());
}

void UIWindowVendor::WobbleGift(bool wobbles)
{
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

void UIWindowVendor::OnRewardClick()
{
    if (Day().IsFinalRewardClaimed || !AllQuestsCompleted())
        return SimpleAnimation::Invalid(*ButtonReward);
    FinishedOverlay->SetActive(true);
    WrapperDefault->SetActive(false);
}

void UIWindowVendor::OnClaimRewardClick()
{
    if (std::exchange(Day().IsFinalRewardClaimed, true))
        return;
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = Day().FinalReward,
                                           .WorldPosition = ButtonClaimReward->Object().Position(),
                                           .objDefId = Day().FinalRewardDefId,
                                           .actionType = UIVendorQuest::ConfirmAction}));
    Close();
}

} // namespace grellan
