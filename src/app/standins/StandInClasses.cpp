#include "app/standins/StandInClasses.h"

#include "app/standins/StandInAdvertising.h"
#include "app/standins/StandInNotifications.h"
#include "app/standins/StandInTracking.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

void RegisterStandInClasses()
{
    ClassRegistry::Add<StandInAdvertising, StandInNotifications, StandInAttribution, StandInAnalytics, StandInSocial,
                       StandInAdvertisingId>();
}

} // namespace grellan
