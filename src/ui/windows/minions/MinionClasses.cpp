/*
 * Hands the classes of the minion feature to the class registry in two batches. The first holds
 * the manager and the parts of a minion, the second the dressing minion, the wardrobe item, the
 * lair's world info and the two windows.
 */
#include "ui/windows/minions/MinionClasses.h"

#include "game/economy/minions/MinionsManager.h"
#include "host/data/ClassRegistry.h"
#include "ui/windows/minions/UIWindowAddMinion.h"
#include "ui/windows/minions/UIWindowLair.h"
#include "world/bubbles/UIMinionLairWorldInfo.h"
#include "world/minions/MinionAnimator.h"
#include "world/minions/MinionChat.h"
#include "world/minions/MinionCoins.h"
#include "world/minions/MinionGoToPosition.h"
#include "world/minions/MinionMovement.h"
#include "world/minions/MinionSkin.h"

namespace grellan {

void RegisterMinionClasses()
{
    ClassRegistry::Add<MinionsManager, Minion, MinionAnimator, MinionChat, MinionCoins, MinionGoToPosition,
                       MinionMovement, MinionSkin>();
    ClassRegistry::Add<CustomMinion, UIItemInCategory, UIMinionLairWorldInfo, UIWindowAddMinion, UIWindowLair>();
}

} // namespace grellan
