#pragma once

#include "backend/http/HttpClientSendBehaviour.h"

#include <deque>
#include <mutex>

namespace grellan {

// Uploads log records in compressed batches. The records of a failed upload are lost.
class LogSender : public Tracked {
public:
    static constexpr std::size_t MaxLogsToSendInOneRequest = 100;

    explicit LogSender(std::string url);

    void SetUrl(std::string url) { _url = std::move(url); }
    // From any thread
    void Enqueue(Value record);

    void Update();
    // Uploads all that is left, and stops.
    void Dispose();

private:
    void SendMultiple(bool ignoreLimit);
    Routine DoSend(Value logs);

    std::string _url;
    std::mutex _queueMutex;
    std::deque<Value> _sendQueue;
    HttpClientSendBehaviour _sendBehaviour;
    RoutineHandle _upload;
    bool _disposed = false;
};

} // namespace grellan
