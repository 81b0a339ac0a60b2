/*
 * Adds the UI classes of the recipe lists, the queues and the field and factory windows to the
 * class registry, in five calls grouped roughly by the screen they serve. Including a header does
 * not register its class here; the class also has to be named as a template argument in one of the
 * calls.
 */
#include "ui/production/ProductionClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/production/UIBox.h"
#include "ui/production/UIBuildingQueue.h"
#include "ui/production/UIBuildingRecipes.h"
#include "ui/production/UIProductSlotInfo.h"
#include "ui/production/UIQueueSlot.h"
#include "ui/windows/factory/UIBuildingItemSlot.h"
#include "ui/windows/factory/UIBuildingItemSlotProgress.h"
#include "ui/windows/factory/UIBuildingSlots.h"
#include "ui/windows/factory/UIBuildingStars.h"
#include "ui/windows/factory/UIProductSlotCustomCandy.h"
#include "ui/windows/factory/UIProductionSlot.h"
#include "ui/windows/factory/UITrash.h"
#include "ui/windows/factory/UIWindowFactory.h"
#include "ui/windows/factory/UIWindowUpgrade.h"
#include "ui/windows/factory/info/UIBuildingInfo.h"
#include "ui/windows/factory/info/UIBuildingInfoBoxAnimation.h"
#include "ui/windows/field/UIItemFieldSlot.h"
#include "ui/windows/field/UIItemProduction.h"
#include "ui/windows/field/UIWindowField.h"
#include "ui/windows/field/UIWorldFieldProduction.h"
#include "ui/windows/field/UIWorldFieldSlots.h"

namespace grellan {

void RegisterProductionClasses()
{
    // UIProductSlot has no include of its own name above. Its declaration comes in through one of
    // the other headers, so removing an include that seems unneeded can break this call.
    ClassRegistry::Add<UIProductSlot, UIProductSlotInfo, UIBuildingRecipes, UIBuildingQueue, UIQueueSlot, UIBox>();
    ClassRegistry::Add<UIWindowField, UIWorldFieldSlots, UIItemFieldSlot, UIWorldFieldProduction, UIItemProduction>();
    ClassRegistry::Add<UIWindowFactory, UIWindowUpgrade, UIProductionSlot, UIProductSlotCustomCandy, UITrash>();
    ClassRegistry::Add<UIBuildingSlots, UIBuildingItemSlot, UIBuildingItemSlotProgress,
                       UIBuildingItemSlotCompletedAnimation, UIBuildingStars>();
    // The two production info classes likewise come from headers that do not bear their names.
    ClassRegistry::Add<UIBuildingInfo, UIBuildingInfoBoxAnimation, UIBuildingProductionInfo,
                       UIBuildingProductionInfoSmall>();
}

} // namespace grellan
