/*
 * Adds the building components to the class registry, from the economy's behaviours and managers
 * to the bubbles that float over the town.
 */
#include "world/BuildingClasses.h"

#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/economy/buildings/PlayerBuildCountLimitBehaviour.h"
#include "host/data/ClassRegistry.h"
#include "world/bubbles/UIBuildingWorldInfoManager.h"
#include "world/bubbles/UIPoolWorldInfo.h"
#include "world/bubbles/UIStreetWorldNotifications.h"
#include "world/buildings/BuildingConstructionManager.h"
#include "world/buildings/BuildingCustomShape.h"
#include "world/buildings/BuildingDrag.h"
#include "world/buildings/BuildingOverlay.h"
#include "world/buildings/BuildingProxy.h"
#include "world/buildings/CropStages.h"
#include "world/buildings/FactorySteam.h"
#include "world/buildings/FeatureSights.h"
#include "world/buildings/FieldBehaviour.h"
#include "world/buildings/GameController.h"

namespace grellan {

// Works on types alone and creates no objects. A new building component needs both its header
// among the includes and its name in one of these calls.
void RegisterBuildingClasses()
{
    ClassRegistry::Add<BuildingBehaviour, BuildingBehaviourData, BuildingManager, PlayerBuildCountLimitBehaviour>();
    // BuildingPresent has no header named after it, so its declaration arrives through one of the
    // other includes.
    ClassRegistry::Add<BuildingConstructionManager, BuildingPresent, BuildingDrag, BuildingOverlay>();
    ClassRegistry::Add<BuildingCustomShape, CropStages, FactorySteam, FieldBehaviour>();
    // MarketBehaviour and VendorBehaviour likewise have no headers of their own here.
    ClassRegistry::Add<BuildingProxy, MarketBehaviour, VendorBehaviour, GameController>();
    // UIBuildingWorldInfo is declared through the include of its manager's header.
    ClassRegistry::Add<UIBuildingWorldInfo, UIBuildingWorldInfoManager, UIPoolWorldInfo, UIStreetWorldNotifications>();
}

} // namespace grellan
