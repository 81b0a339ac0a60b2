/*
 * Enters the online services, the analytics classes and the notification kinds into the
 * ClassRegistry.
 */
#include "services/OnlineClasses.h"

#include "backend/BackendExtension.h"
#include "host/data/ClassRegistry.h"
#include "services/AdsExtension.h"
#include "services/ErrorManager.h"
#include "services/analytics/AnalyticsServiceExtension.h"
#include "services/analytics/AttributionAnalyticsManager.h"
#include "services/analytics/AttributionExtension.h"
#include "services/analytics/DwhAnalyticsManager.h"
#include "services/analytics/SocialAnalyticsManager.h"
#include "services/notifications/NotificationKinds.h"
#include "services/notifications/PushNotificationsExtension.h"

namespace grellan {

// The one place here that names these classes together. A new extension, analytics manager or
// notification kind of this group has to join one of the lists to be registered with them; the
// three calls only group the classes by subject.
void RegisterOnlineClasses()
{
    ClassRegistry::Add<BackendExtension, AdsExtension, ErrorManager>();
    ClassRegistry::Add<DwhAnalyticsManager, AttributionExtension, AttributionAnalyticsManager,
                       AnalyticsServiceExtension, SocialAnalyticsManager>();
    ClassRegistry::Add<PushNotificationsExtension, AfterExitNotification, AfterDaysNotification,
                       AllFactoriesFinishedNotification, HeartJobReadyNotification, NewMarketNotification,
                       VendorNotification, VendorDailyNotification>();
}

} // namespace grellan
