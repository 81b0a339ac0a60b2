#include "ui/production/UIProductSlotInfo.h"

#include "framework/App.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

void UIProductSlotInfo::SetData(const ProductDefinition& product, const ResourceDefinition& resource)
{
    NameText->SetText(resource.Name);
    DurationText->SetText(DurationFormat::GetDefaultFormat(product.CraftTime));
    PriceList->SetData(product.InputPriceList);
    if (StockText)
        StockText->SetText(App::Resources().GetResourceAmount(product.ProductId));
    if (CostText) {
        const Price* coins = product.InputPriceList.Find(Constants::Coin);
        CostText->SetText(coins ? coins->Amount : 0);
    }
}

void UIProductSlotInfo::OpenOver(const SceneObject& slot)
{
    Open();
    auto& card = grellan::RectTransform::Of(*uiObject);
    const float leeway = std::max(0.0f, (RectTransform().Width() - card.Width()) / 2);
    const float wanted = Object().InverseTransformPoint(slot.Position()).x;
    const float reached = std::clamp(wanted, -leeway, leeway);
    card.SetAnchoredPosition({reached, card.AnchoredPosition().y});
    if (Tail)
        Tail->SetLocalPosition({wanted - reached, Tail->LocalPosition().y, 0});
}

} // namespace grellan
