/*
 * Drives a request through repeated attempts and logs its course. SendRetryAsync hands each
 * attempt to the send behaviour, then either stops or waits and raises RetryNo. That number sets
 * the length of the wait, the form of the log line and the end of the loop. Cancellation leaves by
 * an exception, so no result is logged for it.
 */
#include "backend/http/RequestSender.h"

#include "framework/Log.h"
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "host/net/Address.h"

namespace grellan {

namespace {

constexpr int Forbidden = 403;
constexpr double FirstWaitSeconds = 0.5;
// The device's id is one of them because it is what a device logs in with.
constexpr std::array Credentials = {"Identity", "RememberMeToken", "DeviceId"};

void ThrowIfCancelled(const std::stop_token& cancellation)
{
    if (cancellation.stop_requested())
        throw Error("The request was cancelled");
}

// The wait is 0.5 s times two to the power of retryNo, at most MAX_WAIT_INTERVAL: 0.5, 1, 2, 4 and
// 8 s for retryNo 0 to 4. A stop request ends it early and then throws.
Task<> WaitBeforeRetry(int retryNo, std::stop_token cancellation)
{
    const double seconds = std::min(RequestSender::MAX_WAIT_INTERVAL, std::ldexp(FirstWaitSeconds, retryNo));
    WaitUntil over(
        [&, end = Clock::RealTime() + seconds] { return Clock::RealTime() >= end || cancellation.stop_requested(); });
    co_await over;
    ThrowIfCancelled(cancellation);
}

std::string PrintWithoutCredentials(Value body)
{
    if (body.IsMap()) {
        for (const char* key : Credentials)
            body.Remove(key);
    }
    return PrintJson(body);
}

} // namespace

Task<RequestResult> RequestSender::SendRetryAsync(RequestData request, int maxRetryCount,
                                                  std::stop_token cancellation) const
{
    RequestResult result;
    // The test comes after the body, so even a maxRetryCount of 0 makes one attempt. The count
    // includes the first attempt: 3 allows RetryNo 0, 1 and 2, and anything above 5 is cut to 5.
    do {
        LogAttempt(request);
        ThrowIfCancelled(cancellation);
        result = co_await _sendBehaviour->SendAsync(request, cancellation);
        // A 403 ends the loop like a success does, but is still returned and logged as a failure.
        if (result.Success || result.StatusCode == Forbidden)
            break;
        co_await WaitBeforeRetry(request.RetryNo, cancellation);
    } while (++request.RetryNo < std::min(maxRetryCount, MAX_RETRY_COUNT));
    LogResult(request, result);
    co_return result;
}

void RequestSender::LogAttempt(const RequestData& request) const
{
    if (!_writeToLog)
        return;
    // Later attempts log only the id and the retry number; the id leads back to the first line,
    // which has the method and address.
    Log::Debug(request.RetryNo == 0
                   ? fmt::format("HttpRequest {} {} requestId={}", request.MethodName(), MaskedAddress(request.Url),
                                 request.RequestId)
                   : fmt::format("HttpRequest requestId={} retry={}", request.RequestId, request.RetryNo),
               BackendLogTag);
}

void RequestSender::LogResult(const RequestData& request, const RequestResult& result) const
{
    if (!_writeToLog)
        return;
    if (result.Success)
        return Log::Debug("HttpResponse requestId=" + request.RequestId, BackendLogTag);
    // A request without a body gets a line without requestData.
    if (request.Data.IsNull())
        return Log::Error(fmt::format("HttpResponse {0} {1} requestId={2} statusCode={3} error={4}",
                                      request.MethodName(), MaskedAddress(request.Url), request.RequestId,
                                      result.StatusCode, result.Error),
                          BackendLogTag);
    Log::Error(fmt::format("HttpResponse {0} {1} requestId={2} statusCode={3} requestData={4} error={5}",
                           request.MethodName(), MaskedAddress(request.Url), request.RequestId, result.StatusCode,
                           PrintWithoutCredentials(request.Data), result.Error),
               BackendLogTag);
}

} // namespace grellan
