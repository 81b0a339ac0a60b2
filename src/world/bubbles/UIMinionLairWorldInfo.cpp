/*
 * Places the bubble by its building while a minion can be bought, and turns a click into a game
 * event.
 */
#include "world/bubbles/UIMinionLairWorldInfo.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/minions/MinionsManager.h"

namespace grellan {

void UIMinionLairWorldInfo::Refresh()
{
    const bool isShown = _buildingBehaviour && App::MinionsManager().CanBuyMinion();
    if (isShown)
        RefreshPositionTo(_buildingBehaviour->Object().Position() + PositionOffset);
    // Activated after the move, so that the bubble appears already in place.
    Object().SetActive(isShown);
}

void UIMinionLairWorldInfo::OnClick()
{
    GameEvents::MinionLairAddNotificationClicked();
}

} // namespace grellan
