/*
 * Adds the classes of houses, traffic, gifts and bubbles to ClassRegistry in one call.
 */
#include "world/streets/StreetLifeClasses.h"

#include "host/data/ClassRegistry.h"
#include "world/streets/CityHouse.h"
#include "world/streets/GiftBehaviour.h"
#include "world/streets/TruckManager.h"
#include "world/streets/bubbles/UIJobWorldInfoManager.h"

namespace grellan {

void RegisterStreetLifeClasses()
{
    ClassRegistry::Add<CityHouse, TruckManager, TruckBehaviour, TruckPathPoint, GiftBehaviour>();
    // The bubbles go in together with the manager that instantiates them from its templates.
    ClassRegistry::Add<UIJobWorldInfoManager, UIJobWorldInfo, UIHeartJobWorldInfo, UIHeartRewardWorldInfo>();
}

} // namespace grellan
