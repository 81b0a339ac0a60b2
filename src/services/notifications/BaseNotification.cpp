/*
 * Builds a local notification from the fields set in the scene and hands it to the extension found
 * among the parents. CreateAndSchedule runs the whole sequence, and a subclass steers it:
 * CanSchedule can veto it, GetScheduledTime picks the time, and PrepareNotification can alter the
 * result or drop it by returning nothing.
 */
#include "services/notifications/BaseNotification.h"

#include "host/core/Clock.h"
#include "services/notifications/PushNotificationsExtension.h"

namespace grellan {

void BaseNotification::CreateAndSchedule()
{
    // A player who leaves during start-up has no town yet to ask about.
    if (!Extension().IsInitialized() || !CanSchedule())
        return;
    auto notification = CreateNotification();
    if (notification)
        notification = PrepareNotification(*notification);
    if (!notification)
        return;
    if (MinimalScheduleMinutes > 0) {
        // The later time wins. With a minimum of 30 minutes, a delivery due in 10 minutes moves to
        // 30, one due in 2 hours stays, and one without a time gets the earliest allowed.
        const DateTime earliest = Clock::Now() + TimeSpan::FromMinutes(MinimalScheduleMinutes);
        notification->DeliveryTime = std::max(notification->DeliveryTime.value_or(earliest), earliest);
    }
    Schedule(*notification);
}

std::optional<LocalNotification> BaseNotification::CreateNotification()
{
    auto notification = Extension().CreateNotification();
    if (!notification)
        return std::nullopt;
    notification->Body = Body;
    notification->Subtitle = Subtitle;
    notification->Title = Title;
    notification->BadgeNumber = BadgeNumber;
    notification->DeliveryTime = GetScheduledTime();
    notification->ShouldAutoCancel = ShouldAutoCancel;
    notification->SmallIcon = SmallIcon;
    notification->LargeIcon = LargeIcon;
    return notification;
}

void BaseNotification::Schedule(LocalNotification notification)
{
    Extension().Schedule(std::move(notification));
}

DateTime BaseNotification::GetScheduledTime() const
{
    return Clock::Now();
}

PushNotificationsExtension& BaseNotification::Extension()
{
    // Looked up on first use and then kept. The dereference below relies on a parent that carries
    // the extension.
    if (!_extension)
        _extension = GetComponentInParent<PushNotificationsExtension>();
    return *_extension;
}

} // namespace grellan
