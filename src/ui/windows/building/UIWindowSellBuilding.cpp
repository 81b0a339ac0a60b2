/*
 * Asks whether a building should be sold and carries out the sale. Show stores the model, its
 * definition and the price; either button then takes the model out of its field, so a second click
 * finds nothing to act on. Closing hands the model back to the placement, while confirming pays,
 * ends the move and destroys it.
 */
#include "ui/windows/building/UIWindowSellBuilding.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "world/grid/GridManager.h"

namespace grellan {

void UIWindowSellBuilding::OnStarted()
{
    Base::OnStarted();
    ButtonClose->OnClick.Add(this, &Self::CloseClicked);
    ButtonConfirm->OnClick.Add(this, &Self::OnConfirm);
    GameEvents::ShowSellBuilding.Add(this, &Self::Show);
}

void UIWindowSellBuilding::Show(const BuildingDefinition& definition, const Ref<BuildingBehaviourData>& data)
{
    _buildingDefinition = &definition;
    _buildingBehaviourData = data;
    // Paid in coins whatever the first cost is counted in: an amount of 200 gives 100 coins. The
    // same value is shown here and claimed in OnConfirm.
    _sellPrice = {Constants::Coin, definition.Cost1Amount / 2};
    CoinCount->SetText("{}", _sellPrice.Amount);
    Open();
}

void UIWindowSellBuilding::CloseClicked()
{
    Close();
    if (const auto model = std::exchange(_buildingBehaviourData, {}))
        GameEvents::BuildingMoveFinished(model);
}

void UIWindowSellBuilding::OnConfirm()
{
    const auto model = std::exchange(_buildingBehaviourData, {});
    if (!model)
        return;
    // Claimed while the model still exists, because its position is part of the claim.
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = _sellPrice,
                                           .WorldPosition = model->Object().Position(),
                                           .objDefId = _buildingDefinition->Id,
                                           .actionType = "building_sell"}));
    // The move ends first, which takes the overlay, the highlight and the controls away.
    GameEvents::BuildingMoveCanceled(model);
    // Has to come before Destroy, since the building is reached through the model.
    GameEvents::BuildingDestroyed(model->Building());
    model->Object().Destroy();
    App::GridManager().RefreshPathfinding();
    Close();
}

} // namespace grellan
