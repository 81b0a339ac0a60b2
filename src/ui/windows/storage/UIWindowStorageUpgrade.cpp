#include "ui/windows/storage/UIWindowStorageUpgrade.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

const BuildingUpgradeDefinition* UIWindowStorageUpgrade::NextUpgrade(const Ref<BuildingBehaviour>& building)
{
    if (!building || !building->BuildingData->IsUpgradable() || !building->GetBuildingUpgradeDefinition())
        return nullptr;
    return App::Definitions().GetBuildingUpgradeDefinition(building->Definition().Id,
                                                           App::BuildingManager().GetCurrentStorageLevel() + 1);
}

void UIWindowStorageUpgrade::ShowWith(const Ref<BuildingBehaviour>& building,
                                      const Ref<UIWindowBuyMissingResourcesForUpgrade>& buyMissingWindow)
{
    if (!NextUpgrade(building))
        return;
    _building = building;
    _buyMissingWindow = buyMissingWindow;

    const int now = App::BuildingManager().GetStorageLimit();
    const int next = App::BuildingManager().GetNextStorageLimit();
    TextActualCapacity->SetText(now);
    TextAddCapacity->SetText("+{}", next - now);
    TextFinalCapacity->SetText(next);
    UpdateCounts();
    Open();
}

void UIWindowStorageUpgrade::OnStarted()
{
    ButtonCancel->OnClick.Add(this, &UIWindow::Close);
    ButtonUpgrade->OnClick.Add(this, &Self::Upgrade);
}

void UIWindowStorageUpgrade::BeforeOpen()
{
    GameEvents::ResourceChanged.Add(this, &Self::UpdateCounts);
}

void UIWindowStorageUpgrade::BeforeClose()
{
    GameEvents::ResourceChanged.Remove(this, &Self::UpdateCounts);
}

void UIWindowStorageUpgrade::UpdateCounts()
{
    if (const auto* upgrade = NextUpgrade(_building))
        ListRequirements(*ContainerRequirements, ItemRequirement, upgrade->Cost);
}

void UIWindowStorageUpgrade::Upgrade()
{
    const auto* upgrade = NextUpgrade(_building);
    if (IsHiding() || !upgrade)
        return;
    if (!App::Resources().HasPriceListAmount(upgrade->Cost)) {
        _buyMissingWindow->ShowWith(*upgrade);
        return;
    }
    // Closed first, so that it does not slide away showing the materials as missing.
    Close();
    App::Resources().PriceListRemove(upgrade->Cost, upgrade->BuildingId, 0, "storage_upgrade");
    _building->UpgradeBuildingLevel();
}

} // namespace grellan
