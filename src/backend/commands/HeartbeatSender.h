#pragma once

#include "host/core/Callback.h"
#include "host/core/DateTime.h"

namespace grellan {

class CommandsSender;

// Keeps the session alive with a command every minute, the first one at once.
class HeartbeatSender {
public:
    static constexpr double MaxAutoSendTime = 60;

    explicit HeartbeatSender(CommandsSender& commandsSender);

    void Update();
    void SendHeartbeat();
    // Its answer can only shorten the interval.
    void SetAutoSendCallback(Callback<TimeSpan()> callback) { _autoSendTimeCallback = std::move(callback); }

private:
    CommandsSender& _commandsSender;
    double _lastHeartbeatTime = 0;
    Callback<TimeSpan()> _autoSendTimeCallback;
};

} // namespace grellan
