#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

#include "framework/App.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

void UIWindowBuyMissingResourcesForUpgrade::ShowWith(const BuildingUpgradeDefinition& upgradeDefinition)
{
    _upgradeDefinition = &upgradeDefinition;
    const PriceList missing = Shortfall();
    _gemCost = {Constants::Gem, App::Definitions().GetMissingResourceGemCost(missing)};
    ListRequirements(*ContainerRequirements, &ResourceRequirementTemplate->Object(), missing, false);
    MissingCostText->SetText(_gemCost.Amount);
    Open();
}

void UIWindowBuyMissingResourcesForUpgrade::OnStarted()
{
    CloseButton->OnClick.Add(this, &UIWindow::Close);
    if (MissingBuyButton)
        MissingBuyButton->OnClick.Add(this, &Self::Buy);
}

void UIWindowBuyMissingResourcesForUpgrade::Buy()
{
    if (IsHiding() || !_upgradeDefinition)
        return;
    ResourcesManager& resources = App::Resources();
    if (!resources.HasPriceAmount(_gemCost)) {
        SimpleAnimation::Invalid(*MissingBuyButton);
        return;
    }
    resources.PriceRemove(_gemCost, _upgradeDefinition->BuildingId, _upgradeDefinition->Level,
                          "buy_resources_for_upgrade");
    resources.PriceListAdd(Shortfall(), true);
    Close();
}

PriceList UIWindowBuyMissingResourcesForUpgrade::Shortfall() const
{
    PriceList missing;
    for (const Price& price : _upgradeDefinition->Cost) {
        if (const int held = App::Resources().GetResourceAmount(price.Resource); held < price.Amount)
            missing.Add({price.Resource, price.Amount - held});
    }
    return missing;
}

} // namespace grellan
