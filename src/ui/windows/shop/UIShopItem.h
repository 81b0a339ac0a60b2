#pragma once

#include "ui/windows/shop/UIOfferItem.h"

namespace grellan {

// An amount of one resource in the shop. Paying for it in gems takes a second tap.
class UIShopItem : public UIOfferItem {
    CLASS(UIShopItem, UIOfferItem);

public:
    Ref<Text> MainText;
    // Of the resource that MainText counts
    Ref<Image> RewardIcon;
    FIELDS(MainText, RewardIcon);

    void SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save) override;

private:
    void BuyMe() override;
};

} // namespace grellan
