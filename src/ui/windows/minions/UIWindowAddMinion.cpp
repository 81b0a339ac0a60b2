/*
 * Offers the next minion unlock at its price and sells it. Both BeforeOpen and Buy ask the manager
 * for the next unlock, and both stop when there is none. After a purchase the window closes and
 * announces the minion, which makes the lair open with it.
 */
#include "ui/windows/minions/UIWindowAddMinion.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/rows/MinionUnlockDefinition.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/minions/MinionsManager.h"
#include "ui/widgets/prices/ResourceIcon.h"
#include "world/minions/Minion.h"

namespace grellan {

void UIWindowAddMinion::OnStarted()
{
    CloseOnClick({ButtonCloseFullScreen, ButtonCancel, ButtonClose});
    ButtonBuy->OnClick.Add(this, &Self::Buy);
    GameEvents::MinionLairAddNotificationClicked.Add(this, &UIWindow::Open);
}

void UIWindowAddMinion::BeforeOpen()
{
    const auto* next = App::MinionsManager().GetNextMinionUnlockDefinition();
    if (!next)
        return;
    BuyResourceIcon->SetSprite(ResourceIcon(next->CostResource));
    BuyAmountText->SetText(next->CostAmount);
    ButtonBuy->SetInteractable(true);
}

void UIWindowAddMinion::Buy()
{
    const auto* next = App::MinionsManager().GetNextMinionUnlockDefinition();
    if (!next)
        return;
    // Level and price are both checked before anything is taken; only a level that is too low
    // shakes the button.
    if (App::Player().GetCurrentLevel() < next->LevelUnlockAt) {
        SimpleAnimation::Invalid(*ButtonBuy);
        return;
    }
    if (!App::Resources().HasResourceAmount(next->CostResource, next->CostAmount))
        return;

    App::Resources().RemoveResource(next->CostResource, next->CostAmount, "Minion", 0, "buy_minion");
    const auto minion = App::MinionsManager().AddNewMinion();
    // Keeps a second tap from buying another minion while the window closes. BeforeOpen enables
    // the button again.
    ButtonBuy->SetInteractable(false);
    // The lambda holds its own reference to the minion until the window runs it.
    Close({this, [minion] { GameEvents::MinionAdded(minion); }});
}

} // namespace grellan
