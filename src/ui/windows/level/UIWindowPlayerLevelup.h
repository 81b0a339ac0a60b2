#pragma once

#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/windows/level/UILevelUpReward.h"

namespace grellan {

// Celebrates a new level. Experience waits until its rewards are collected, so there is no other way to close it.
class UIWindowPlayerLevelup : public UIWindowAnimated {
    CLASS(UIWindowPlayerLevelup, UIWindowAnimated);

public:
    Ref<Button> ButtonCollect;
    Ref<Text> TextLevel;
    Ref<SceneObject> ContainerUnlockItems, ContainerRewards;
    Ref<UILevelUpReward> ItemUnlock, ItemReward;
    FIELDS(ButtonCollect, TextLevel, ContainerUnlockItems, ContainerRewards, ItemUnlock, ItemReward);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override { ButtonCollect->OnClick.Clear(); }
    void OnCollectClick();

    std::vector<Ref<UILevelUpReward>> _rewardItems;
};

} // namespace grellan
