#pragma once

#include "host/core/DateTime.h"
#include "host/services/Service.h"

namespace grellan {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::optional<int> BadgeNumber;
    // On the device's local clock; at once when absent.
    std::optional<DateTime> DeliveryTime;
    std::optional<TimeSpan> RepeatInterval;
    bool ShouldAutoCancel = false;
    std::string SmallIcon;
    std::string LargeIcon;
    // The id of its channel
    std::string Group;
};

// Shows notifications while the game is not running.
class NotificationService : public Component {
    CLASS(NotificationService, Component);

public:
    // Adds to the channels known so far.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // Nothing where the device has no notifications.
    virtual std::optional<LocalNotification> CreateNotification() { return LocalNotification(); }
    virtual void ScheduleNotification(const LocalNotification& notification) = 0;
};

} // namespace grellan
