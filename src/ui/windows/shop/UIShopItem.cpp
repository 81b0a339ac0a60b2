/*
 * Adds the reward's amount and icon to the shared offer item, and puts a confirmation in front of
 * the purchase.
 */
#include "ui/windows/shop/UIShopItem.h"

#include "game/definitions/Constants.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "ui/widgets/buttons/UIConfirmGemButton.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UIShopItem::SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save)
{
    Base::SetData(def, save);
    MainText->SetText(def.Reward1Amount);
    RewardIcon->SetSprite(ResourceIcon(def.Reward1Id));
    UIConfirmGemButton::SetForcedConfirmation(BuyButton->Object(), def.PriceId == Constants::Gem);
}

void UIShopItem::BuyMe()
{
    // Comes before the base method, so an unconfirmed tap reaches neither its checks nor the
    // purchase.
    if (UIConfirmGemButton::CheckConfirmation(BuyButton->Object()))
        Base::BuyMe();
}

} // namespace grellan
