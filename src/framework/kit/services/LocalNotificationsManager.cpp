/*
 * Turns schedule calls into requests to the device's notification service. One-off and repeating
 * calls both end in Send, which stamps them with the channel that Initialize sets up.
 */
#include "framework/kit/services/LocalNotificationsManager.h"

#include "host/core/Clock.h"

namespace grellan {

void LocalNotificationsManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // Set before ScheduleAutomaticNotifications, because Send drops whatever comes while _channel
    // is empty.
    _channel = {channelId, channelName, channelDescription, NotificationImportance::High};
    GetService<NotificationService>().Initialize({*_channel});
    ScheduleAutomaticNotifications();
    onComplete();
}

void LocalNotificationsManager::ScheduleNotification(int triggerIn, const std::string& title,
                                                     const std::string& message, int)
{
    Send(triggerIn, std::nullopt, title, message);
}

void LocalNotificationsManager::ScheduleNotificationRepeating(int triggerIn, int interval, const std::string& title,
                                                              const std::string& message, int)
{
    Send(triggerIn, TimeSpan::FromSeconds(interval), title, message);
}

void LocalNotificationsManager::Send(int triggerIn, std::optional<TimeSpan> interval, const std::string& title,
                                     const std::string& message)
{
    if (!_channel)
        return;
    // Times count from this call: triggerIn 60 with interval 3600 asks for a first delivery in a
    // minute, then one each hour. An empty interval means a single delivery.
    GetService<NotificationService>().ScheduleNotification({
        .Title = title,
        .Body = message,
        .DeliveryTime = Clock::Now().AddSeconds(triggerIn),
        .RepeatInterval = interval,
        .Group = _channel->Id,
    });
}

} // namespace grellan
