/*
 * Activates the social service on creation, at once if it is already initialized and otherwise as
 * the callback of its initialization, then subscribes to the two advertisement events.
 */
#include "services/analytics/SocialAnalyticsManager.h"

#include "framework/GameEvents.h"
#include "host/services/SocialService.h"

namespace grellan {

void SocialAnalyticsManager::OnCreated()
{
    auto& service = GetService<SocialService>();
    if (service.IsInitialized())
        service.ActivateApp();
    else
        service.Initialize({&service, &SocialService::ActivateApp});
    GameEvents::AdStarted.Add(this, &SocialAnalyticsManager::LogAdStarted);
    GameEvents::AdFinished.Add(this, &SocialAnalyticsManager::LogAdEnd);
}

} // namespace grellan
