/*
 * Shows an offer's picture and price and passes a tap on to the offer manager. The definition and
 * the save kept by SetData are what BuyMe later works with, so SetData must come first.
 */
#include "ui/windows/shop/UIOfferItem.h"

#include "framework/App.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/economy/trade/OfferManager.h"
#include "game/save/records/OfferSave.h"
#include "ui/widgets/prices/Checkout.h"

namespace grellan {

void UIOfferItem::SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save)
{
    _def = &def;
    _save = save;
    MainIcon->SetSprite(def.IconParsed());

    // An offer without a price resource gets an empty label and no icon.
    const ResourceDefinition* currency = def.PriceResource();
    BuyButtonText->SetText(currency ? fmt::format("{}", def.PriceAmount) : "");
    BuyButtonIcon->Object().SetActive(currency != nullptr);
    if (currency)
        BuyButtonIcon->SetSprite(currency->IconParsed());
}

void UIOfferItem::BuyMe()
{
    // An offer that has run out stays listed until the shop opens again.
    if (_save && _def->Duration > 0 && _save->SecondsLeft() <= 0)
        return SimpleAnimation::Invalid(*BuyButton);
    // Only a price in gems is checked here, rounded to a whole number; any other offer goes
    // straight to the manager.
    if (_def->PriceId != Constants::Gem ||
        Checkout::CanPay({Constants::Gem, RoundToInt(_def->PriceAmount)}, *BuyButton))
        App::Offers().BuyOffer(*_def, _save, this);
}

} // namespace grellan
