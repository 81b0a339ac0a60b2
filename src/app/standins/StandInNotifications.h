#pragma once

#include "host/services/NotificationService.h"

namespace grellan {

// Shows nothing: it keeps the pending notifications in notifications.json in the data folder.
class StandInNotifications : public NotificationService {
    CLASS(StandInNotifications, NotificationService);

public:
    // Whether those still pending are dropped when the player comes back.
    bool ClearOnReturn = true;
    FIELDS(ClearOnReturn);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    // It replaces a pending one with the same words, as a quit after a pause would otherwise say everything twice.
    void ScheduleNotification(const LocalNotification& notification) override;

private:
    void OnCreated() override;
    void OnPause(bool paused) override;

    std::vector<NotificationChannel> _channels;
    std::vector<Value> _pending;
};

} // namespace grellan
