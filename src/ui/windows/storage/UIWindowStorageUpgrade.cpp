/*
 * Shows what the next storage level adds to the capacity, and pays for it in materials. ShowWith
 * stores the building, and NextUpgrade then decides from it whether there is anything to offer,
 * both here and for the base class through Offered.
 */
#include "ui/windows/storage/UIWindowStorageUpgrade.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"

namespace grellan {

const BuildingUpgradeDefinition* UIWindowStorageUpgrade::NextUpgrade(const Ref<BuildingBehaviour>& building)
{
    if (!building || !building->BuildingData->IsUpgradable() || !building->GetBuildingUpgradeDefinition())
        return nullptr;
    // The row wanted is one above the current level: at level 3 it is that of level 4.
    return App::Definitions().GetBuildingUpgradeDefinition(building->Definition().Id,
                                                           App::BuildingManager().GetCurrentStorageLevel() + 1);
}

void UIWindowStorageUpgrade::ShowWith(const Ref<BuildingBehaviour>& building,
                                      const Ref<UIWindowBuyMissingResourcesForUpgrade>& buyMissingWindow)
{
    if (!NextUpgrade(building))
        return;
    _building = building;
    // Set before Open, because the base class turns to it for missing materials and when closing.
    BuyMissingWindow = buyMissingWindow;

    const int now = App::BuildingManager().GetStorageLimit();
    const int next = App::BuildingManager().GetNextStorageLimit();
    TextActualCapacity->SetText(now);
    // Going from 50 to 75 shows "+25".
    TextAddCapacity->SetText("+{}", next - now);
    TextFinalCapacity->SetText(next);
    Open();
}

void UIWindowStorageUpgrade::OnStarted()
{
    // The base adds the handler of ButtonUpgrade; without this call the button would do nothing.
    Base::OnStarted();
    CloseOnClick({ButtonCancel});
}

void UIWindowStorageUpgrade::Buy(const BuildingUpgradeDefinition& upgrade)
{
    App::Resources().PriceListRemove(upgrade.Cost, upgrade.BuildingId, 0, "storage_upgrade");
    _building->UpgradeBuildingLevel();
}

} // namespace grellan
