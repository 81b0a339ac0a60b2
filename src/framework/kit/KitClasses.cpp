#include "framework/kit/KitClasses.h"

#include "framework/kit/services/AssetsManager.h"
#include "framework/kit/services/LocalBackendManager.h"
#include "framework/kit/services/LocalNotificationsManager.h"
#include "framework/kit/services/SoundsManager.h"
#include "framework/kit/services/UIManager.h"
#include "framework/kit/services/VideoAdsManager.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

void RegisterKitClasses()
{
    ClassRegistry::Add<LocalBackendManager, LocalNotificationsManager>();
    ClassRegistry::Add<SoundsManager, UIManager, VideoAdsManager, AssetsManager>();
}

} // namespace grellan
