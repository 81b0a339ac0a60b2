/*
 * Declares a notifications manager whose schedule methods share one private Send, and whose
 * channel settings take effect when Initialize runs.
 */
#pragma once

#include "framework/kit/services/AbstractNotificationsManager.h"
#include "host/services/NotificationService.h"

namespace grellan {

// Hands notifications to the device's service, on a channel of its own. Until it has started, it drops them.
class LocalNotificationsManager : public AbstractNotificationsManager {
    CLASS(LocalNotificationsManager, AbstractNotificationsManager);

public:
    // Initialize copies these three into _channel; a change after that has no effect on what Send
    // uses.
    std::string channelId = "tamber_channel_id";
    std::string channelName = "Tamber Channel";
    std::string channelDescription = "Tamber notifications";
    FIELDS(channelId, channelName, channelDescription);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    using Base::ScheduleNotification;
    void ScheduleNotification(int triggerIn, const std::string& title, const std::string& message, int id) override;
    void ScheduleNotificationRepeating(int triggerIn, int interval, const std::string& title,
                                       const std::string& message, int id) override;

private:
    // interval is empty for a notification that comes once.
    void Send(int triggerIn, std::optional<TimeSpan> interval, const std::string& title, const std::string& message);

    // Empty until Initialize, which makes it the started flag as well.
    std::optional<NotificationChannel> _channel;
};

} // namespace grellan
