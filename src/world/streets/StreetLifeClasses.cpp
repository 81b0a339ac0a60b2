#include "world/streets/StreetLifeClasses.h"

#include "host/data/ClassRegistry.h"
#include "world/streets/CityHouse.h"
#include "world/streets/GiftBehaviour.h"
#include "world/streets/TruckManager.h"

namespace grellan {

void RegisterStreetLifeClasses()
{
    ClassRegistry::Add<CityHouse, TruckManager, TruckBehaviour, TruckPathPoint, GiftBehaviour>();
}

} // namespace grellan
