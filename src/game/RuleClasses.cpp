/*
 * Registers the game's rule components with the class registry in four groups: definitions, save
 * and player classes, then buildings, trade, and jobs. Each class is passed as a template
 * argument, so its header is included here.
 */
#include "game/RuleClasses.h"

#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/economy/buildings/PlayerBuildCountLimitBehaviour.h"
#include "game/economy/jobs/CharacterHeartJobs.h"
#include "game/economy/jobs/CharacterHeartRewards.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/economy/jobs/JobGenerator.h"
#include "game/economy/trade/MarketManager.h"
#include "game/economy/trade/OfferManager.h"
#include "game/economy/trade/VendorManager.h"
#include "game/save/VostrelGameSave.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

// A new component has to be added to one of these lists, along with its header, or this call
// leaves it unregistered.
void RegisterRuleClasses()
{
    ClassRegistry::Add<Definitions, VostrelGameSave, ResourcesManager, PlayerController, PlayerUnlockBehaviour>();
    ClassRegistry::Add<BuildingBehaviour, BuildingBehaviourData, BuildingManager, PlayerBuildCountLimitBehaviour>();
    ClassRegistry::Add<MarketManager, VendorManager, OfferManager>();
    ClassRegistry::Add<JobGenerator, CityCharacter, CityManager, CharacterHeartJobs, CharacterHeartRewards>();
}

} // namespace grellan
