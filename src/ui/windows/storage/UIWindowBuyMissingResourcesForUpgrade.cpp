/*
 * Works out what the player lacks for an upgrade, prices it in gems and adds the goods once the
 * gems are paid. ShowWith has to come first, since it stores the upgrade and the price that Buy
 * relies on.
 */
#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "ui/widgets/prices/Checkout.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

void UIWindowBuyMissingResourcesForUpgrade::ShowWith(const BuildingUpgradeDefinition& upgradeDefinition)
{
    // Kept as a pointer, so the row must outlive its use here.
    _upgradeDefinition = &upgradeDefinition;
    const PriceList missing = Shortfall();
    _gemCost = {Constants::Gem, App::Definitions().GetMissingResourceGemCost(missing)};
    ListRequirements(*ContainerRequirements, &ResourceRequirementTemplate->Object(), missing, false);
    MissingCostText->SetText(_gemCost.Amount);
    Open();
}

void UIWindowBuyMissingResourcesForUpgrade::OnStarted()
{
    CloseOnClick({CloseButton});
    if (MissingBuyButton)
        MissingBuyButton->OnClick.Add(this, &Self::Buy);
}

void UIWindowBuyMissingResourcesForUpgrade::Buy()
{
    if (IsHiding() || !_upgradeDefinition)
        return;
    const BuildingUpgradeDefinition& upgrade = *_upgradeDefinition;
    if (!Checkout::Pay(_gemCost, *MissingBuyButton, upgrade.BuildingId, upgrade.Level, "buy_resources_for_upgrade"))
        return;
    // Computed anew after payment, so only what is still lacking is added, though the price was
    // fixed in ShowWith.
    App::Resources().PriceListAdd(Shortfall(), true);
    Close();
}

PriceList UIWindowBuyMissingResourcesForUpgrade::Shortfall() const
{
    PriceList missing;
    for (const Price& price : _upgradeDefinition->Cost) {
        // Holding 3 of a needed 10 adds 7; a resource held in full gets no entry.
        if (const int held = App::Resources().GetResourceAmount(price.Resource); held < price.Amount)
            missing.Add({price.Resource, price.Amount - held});
    }
    return missing;
}

} // namespace grellan
