#pragma once

#include "host/widgets/Button.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/prices/UIPrice.h"
#include "ui/windows/streets/UIGiftImage.h"

namespace grellan {

// The gift beside a street of the summary: a tap claims the next milestone, or else shows what it will bring.
class UIGiftMilestone : public UIBase {
    CLASS(UIGiftMilestone, UIBase);

public:
    Ref<Button> ButtonGift;
    Ref<SceneObject> Wrapper, WrapperRewards;
    Ref<UIGiftImage> GiftImage;
    Ref<UIPrice> ItemReward;
    FIELDS(ButtonGift, Wrapper, WrapperRewards, GiftImage, ItemReward);

    void Refresh();

private:
    void OnStarted() override { ButtonGift->OnClick.Add(this, &Self::OnGiftClick); }
    void Tick() override;
    void OnGiftClick();
    void RefreshRewards(const std::vector<Price>& rewards);
    const std::string& CityPartId() const;
};

} // namespace grellan
