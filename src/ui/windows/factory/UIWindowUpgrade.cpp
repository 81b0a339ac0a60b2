/*
 * Offers a building's next level at the price in its upgrade row, and raises the level once that
 * is paid. UpgradePrice decides both whether the window opens and whether a click still buys, so
 * the two follow the same conditions. The full-screen close button is active only from BeforeOpen
 * to BeforeClose.
 */
#include "ui/windows/factory/UIWindowUpgrade.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "ui/widgets/prices/Checkout.h"
#include "ui/widgets/prices/ResourceIcon.h"
#include "ui/windows/factory/UIBuildingStars.h"

namespace grellan {
namespace {

// None when the level cannot be raised, which takes a row for the present level as well as for the next.
std::optional<Price> UpgradePrice(BuildingBehaviour& building)
{
    const auto* next =
        App::Definitions().GetBuildingUpgradeDefinition(building.Save().DefId, building.Save().Level + 1);
    if (!next || !building.BuildingData->IsUpgradable() || !building.GetBuildingUpgradeDefinition())
        return std::nullopt;
    // Only the first cost of the row makes up the price.
    return Price{next->Cost1Id, next->Cost1Amount};
}

} // namespace

void UIWindowUpgrade::OnStarted()
{
    ButtonUpgrade->OnClick.Add(this, &Self::Upgrade);
    CloseOnClick({ButtonClose, ButtonFullscreenClose});
    ButtonFullscreenClose->Object().SetActive(false);
}

void UIWindowUpgrade::ShowWithBuilding(const Ref<BuildingBehaviour>& building)
{
    const auto price = UpgradePrice(*building);
    if (!price)
        return;
    _building = building;
    Stars->SetMaxLevel(building->BuildingData->MaxUpgradeLevel());
    // Shows the level on offer, not the present one: a building at level 1 has two stars, and
    // three are lit here.
    Stars->SetCurrentStars(building->Save().Level + 2);
    IconCostMaterial->SetSprite(ResourceIcon(price->Resource));
    TextCostAmount->SetText(price->Amount);
    Open();
}

void UIWindowUpgrade::BeforeOpen()
{
    ButtonFullscreenClose->Object().SetActive(true);
}

void UIWindowUpgrade::BeforeClose()
{
    ButtonFullscreenClose->Object().SetActive(false);
}

void UIWindowUpgrade::Upgrade()
{
    // The price is worked out again at the click, because the building may have changed since the
    // window was filled.
    const auto price = _building ? UpgradePrice(*_building) : std::nullopt;
    if (!price || !Checkout::Pay(*price, *ButtonUpgrade, _building->Save().DefId, 0, "upgrade_building"))
        return;
    _building->UpgradeBuildingLevel();
    Close();
    _building->Select();
}

} // namespace grellan
