#pragma once

#include "ui/framework/windows/UIWindowAnimatedWithClose.h"
#include "ui/windows/vendor/UIVendorQuest.h"

namespace grellan {

// The vendor's three quests of the day, and the gift for handing in all of them.
class UIWindowVendor : public UIWindowAnimatedWithClose {
    CLASS(UIWindowVendor, UIWindowAnimatedWithClose);

public:
    // The page of the quests
    Ref<SceneObject> WrapperDefault;
    std::vector<Ref<UIVendorQuest>> Quests;
    Ref<SceneObject> Gift;
    Ref<Button> ButtonReward;
    Ref<Text> RewardCompleteText, RewardTimeLeftText;
    // The page of the opened gift
    Ref<SceneObject> FinishedOverlay;
    Ref<UIPrice> RewardPrice;
    Ref<Button> ButtonClaimReward;
    // The panel that lists what the gift may hold
    Ref<UIWindowAnimated> WrapperInfo;
    Ref<Button> ButtonInfo, ButtonInfoOk;
    std::vector<Ref<UIPrice>> InfoRewardPrice;
    FIELDS(WrapperDefault, Quests, Gift, ButtonReward, RewardCompleteText, RewardTimeLeftText, FinishedOverlay,
           RewardPrice, ButtonClaimReward, WrapperInfo, ButtonInfo, ButtonInfoOk, InfoRewardPrice);

    // Stays closed once the day's gift is claimed.
    void Open() override;

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void ShowDay();
    void LoadInfoRewards();
    void UpdateTimeLeft();
    void ShowQuests();
    void UpdateCompletionStatus();
    void WobbleGift(bool wobbles);

    void VendorQuestCompleted();
    void OnInfoClick();
    void OnRewardClick();
    void OnClaimRewardClick();

    bool _rewardsLoaded = false;
};

} // namespace grellan
