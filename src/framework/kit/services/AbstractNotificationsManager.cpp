#include "framework/kit/services/AbstractNotificationsManager.h"

namespace grellan {

void AbstractNotificationsManager::ScheduleNotification(const Notification& notification)
{
    const auto& [tamberId, autoSchedule, triggerIn, interval, title, message, id] = notification;
    if (interval <= 0)
        ScheduleNotification(triggerIn, title, message, id);
    else
        ScheduleNotificationRepeating(triggerIn, interval, title, message, id);
}

void AbstractNotificationsManager::SchedulePredefinedNotification(std::string_view tamberId)
{
    for (const Notification& notification : notifications) {
        if (notification.tamberId == tamberId)
            ScheduleNotification(notification);
    }
}

void AbstractNotificationsManager::ScheduleAutomaticNotifications()
{
    for (const Notification& notification : notifications) {
        if (notification.autoSchedule)
            ScheduleNotification(notification);
    }
}

} // namespace grellan
