#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

// A notification that is written in the scene. Its times are seconds.
struct Notification {
    std::string tamberId;
    bool autoSchedule = false;
    int triggerIn = 0;
    // With 0 or less it is shown once.
    int interval = 0;
    std::string title;
    std::string message;
    int id = 0;
    FIELDS(tamberId, autoSchedule, id, title, message, triggerIn, interval);
};

// Schedules notifications, its own predefined ones among them.
class AbstractNotificationsManager : public AppExtension {
    CLASS(AbstractNotificationsManager, AppExtension);

public:
    std::vector<Notification> notifications;
    FIELDS(notifications);

    virtual void ScheduleNotification(int triggerIn, const std::string& title, const std::string& message, int id) = 0;
    virtual void ScheduleNotificationRepeating(int triggerIn, int interval, const std::string& title,
                                               const std::string& message, int id) = 0;

    void ScheduleNotification(const Notification& notification);
    void SchedulePredefinedNotification(std::string_view tamberId);

protected:
    void ScheduleAutomaticNotifications();
};

} // namespace grellan
