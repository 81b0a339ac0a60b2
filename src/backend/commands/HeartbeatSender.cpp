/*
 * Queues heartbeats as ordinary commands, so they travel in the batches of CommandsSender.
 */
#include "backend/commands/HeartbeatSender.h"

#include "backend/commands/CommandsSender.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

struct DummyInputData {
    FIELDS();
};

} // namespace

HeartbeatSender::HeartbeatSender(CommandsSender& commandsSender) : _commandsSender(commandsSender)
{
    SendHeartbeat();
}

void HeartbeatSender::Update()
{
    const double wished = _autoSendTimeCallback().TotalSeconds();
    // A wish of 20 seconds is used as it is, 90 is cut to 60, and zero or less means 60.
    const double interval = wished > 0 ? std::min(wished, MaxAutoSendTime) : MaxAutoSendTime;
    if (_lastHeartbeatTime + interval <= Clock::Time())
        SendHeartbeat();
}

void HeartbeatSender::SendHeartbeat()
{
    if (_commandsSender.IsStopped())
        return;
    // A heartbeat requested from outside restarts the interval too.
    _lastHeartbeatTime = Clock::Time();
    _commandsSender.AddCommand({.Command = "Game:Heartbeat", .Parameters = ToValue(DummyInputData())});
}

} // namespace grellan
