/*
 * Registers the game's channel with the notification service and passes notifications on to it.
 * Until Initialize has run to its end, creating yields nothing and scheduling is silently dropped.
 */
#include "services/notifications/PushNotificationsExtension.h"

#include "framework/Log.h"
#include "host/core/Clock.h"
#include "host/platform/Device.h"

namespace grellan {

void PushNotificationsExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // Completion is reported before the service is set up, so code that this call runs directly
    // still sees IsInitialized as false.
    onComplete();
    _gameNotificationsManager = GetComponent<NotificationService>();
    _gameNotificationsManager->Initialize({{GameChannelId, "Default Game Channel", "Generic notifications"}});
    _isInitialized = true;
}

std::optional<LocalNotification> PushNotificationsExtension::CreateNotification() const
{
    return _isInitialized ? _gameNotificationsManager->CreateNotification() : std::nullopt;
}

void PushNotificationsExtension::Schedule(LocalNotification notification) const
{
    if (!_isInitialized)
        return;
    // In the editor the notification is only logged, with the current time standing in for a
    // missing one.
    if (Device::IsEditor()) {
        return Log::Debug(fmt::format("Scheduling notification: {0} at {1}", notification.Body,
                                      notification.DeliveryTime.value_or(Clock::Now()).ToString()));
    }
    // Must be the id registered in Initialize; it is set here so that callers need not know it.
    notification.Group = GameChannelId;
    _gameNotificationsManager->ScheduleNotification(notification);
}

} // namespace grellan
