#pragma once

#include "host/services/NotificationService.h"

namespace grellan {

class PushNotificationsExtension;

// A notification that calls the player back. It decides whether it applies and when; the scene gives its words.
class BaseNotification : public Component {
    CLASS(BaseNotification, Component);

public:
    std::string Body;
    std::string Subtitle;
    std::string Title;
    int BadgeNumber = 0;
    bool ShouldAutoCancel = true;
    std::string SmallIcon;
    std::string LargeIcon;
    // It never comes sooner than this.
    float MinimalScheduleMinutes = 0;
    FIELDS(Body, Subtitle, Title, BadgeNumber, ShouldAutoCancel, SmallIcon, LargeIcon, MinimalScheduleMinutes);

    void CreateAndSchedule();
    std::optional<LocalNotification> CreateNotification();
    void Schedule(LocalNotification notification);

protected:
    virtual bool CanSchedule() const { return true; }
    // On the local clock
    virtual DateTime GetScheduledTime() const;
    virtual std::optional<LocalNotification> PrepareNotification(LocalNotification notification) const
    {
        return notification;
    }

private:
    PushNotificationsExtension& Extension();

    Ref<PushNotificationsExtension> _extension;
};

} // namespace grellan
