/*
 * Lists an upgrade's cost while the window is open and, on a tap, either hands over to Buy or
 * opens the window that sells the missing materials. Offered is asked at each refresh and each
 * tap, so neither works from a remembered row.
 */
#include "ui/windows/storage/UIWindowMaterialsUpgrade.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/rows/BuildingUpgradeDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

void UIWindowMaterialsUpgrade::OnStarted()
{
    ButtonUpgrade->OnClick.Add(this, &Self::Upgrade);
}

void UIWindowMaterialsUpgrade::BeforeOpen()
{
    UpdateCounts();
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::UpdateCounts});
}

void UIWindowMaterialsUpgrade::UpdateCounts()
{
    if (const auto* upgrade = Offered())
        ListRequirements(*ContainerRequirements, ItemRequirement, upgrade->Cost);
}

void UIWindowMaterialsUpgrade::Upgrade()
{
    const auto* upgrade = Offered();
    // Taps that arrive while the window is closing are dropped, so one opening cannot pay twice.
    if (IsHiding() || !upgrade)
        return;
    if (!App::Resources().HasPriceListAmount(upgrade->Cost))
        return BuyMissingWindow->ShowWith(*upgrade);
    // Closed first, so that it does not slide away showing the materials as missing.
    Close();
    Buy(*upgrade);
}

} // namespace grellan
