#pragma once

#include "backend/http/HttpClientSendBehaviour.h"

namespace grellan {

// Repeats a request until it succeeds, waiting twice as long after each failure.
class RequestSender {
public:
    static constexpr int MAX_RETRY_COUNT = 5;
    static constexpr double MAX_WAIT_INTERVAL = 10;

    RequestSender(std::unique_ptr<ISendBehaviour> sendBehaviour, bool writeToLog)
        : _sendBehaviour(std::move(sendBehaviour)), _writeToLog(writeToLog)
    {}

    // Makes at least one attempt. Throws only when cancelled.
    Task<RequestResult> SendRetryAsync(RequestData request, int maxRetryCount, std::stop_token cancellation = {}) const;

private:
    void LogAttempt(const RequestData& request) const;
    void LogResult(const RequestData& request, const RequestResult& result) const;

    std::unique_ptr<ISendBehaviour> _sendBehaviour;
    bool _writeToLog;
};

} // namespace grellan
