#pragma once

#include "framework/startup/AppExtension.h"
#include "host/services/NotificationService.h"

namespace grellan {

// Owns the game's notification channel, and hands notifications to the service on its own object.
class PushNotificationsExtension : public AppExtension {
    CLASS(PushNotificationsExtension, AppExtension);

public:
    static constexpr const char* GameChannelId = "game_channel0";

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
    bool IsInitialized() const { return _isInitialized; }

    std::optional<LocalNotification> CreateNotification() const;
    void Schedule(LocalNotification notification) const;

private:
    Ref<NotificationService> _gameNotificationsManager;
    bool _isInitialized = false;
};

} // namespace grellan
