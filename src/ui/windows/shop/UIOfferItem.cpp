#include "ui/windows/shop/UIOfferItem.h"

#include "framework/App.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/economy/trade/OfferManager.h"

namespace grellan {

void UIOfferItem::SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save)
{
    _def = &def;
    _save = save;
    MainIcon->SetSprite(def.IconParsed());

    const ResourceDefinition* currency = def.PriceResource();
    BuyButtonText->SetText(currency ? fmt::format("{}", def.PriceAmount) : "");
    BuyButtonIcon->Object().SetActive(currency != nullptr);
    if (currency)
        BuyButtonIcon->SetSprite(currency->IconParsed());
}

void UIOfferItem::BuyMe()
{
    App::Offers().BuyOffer(*_def, _save, this);
}

} // namespace grellan
