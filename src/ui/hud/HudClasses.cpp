/*
 * Hands the HUD's component classes to the ClassRegistry in one call, in small groups of related
 * names. A class that is left out still compiles here, so a new one has to be added by hand, along
 * with a header that declares it.
 */
#include "ui/hud/HudClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/hud/buttons/UIAnimatedButton.h"
#include "ui/hud/buttons/UIMarketNotification.h"
#include "ui/hud/buttons/UIWindowCompanion.h"
#include "ui/hud/counters/PlayerLevelIcon.h"
#include "ui/hud/counters/UIResources.h"
#include "ui/hud/counters/UIStorageShortcut.h"
#include "ui/hud/flying/FlyingResourcesManager.h"
#include "ui/hud/mainview/UIMainView.h"
#include "ui/hud/messages/ErrorUI.h"
#include "ui/hud/messages/UIDamagedSaveNotice.h"
#include "ui/hud/messages/UIFloatingMessage.h"
#include "ui/hud/messages/UISaveNotice.h"
#include "ui/hud/navigation/UINavigation.h"

namespace grellan {

void RegisterHudClasses()
{
    // FlyingResource has no include of its own name; one of the headers above brings it in.
    ClassRegistry::Add<FlyingResource, FlyingResourcesManager>();
    ClassRegistry::Add<UIResourceAmount, UICoinCount, UIGemCount, UIResources, UISupplyCounters>();
    ClassRegistry::Add<UIStorageShortcut, PlayerLevelIcon>();
    ClassRegistry::Add<UIAnimatedButton, UIPlayerLevelButton, UIWindowCompanion, UIMarketNotification>();
    // Of these, UINavigation alone has an include of its own name.
    ClassRegistry::Add<UINavigation, UIMainNavigation, UIBuildCategories, UIBuildingsList, UIBuildingItem>();
    ClassRegistry::Add<UIMainView, UIMainButton, UIButtonCloseCurrentList>();
    ClassRegistry::Add<UIFloatingMessage, ErrorUI, UISaveNotice, UIDamagedSaveNotice>();
}

} // namespace grellan
