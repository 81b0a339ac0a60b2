/*
 * Queues events and posts them from a single routine, which both a new event and a new address try
 * to start.
 */
#include "backend/tracking/DwhService.h"

#include "backend/http/HttpJsonContentBuilder.h"
#include "framework/Log.h"
#include "host/core/Strings.h"

namespace grellan {

HttpRequest EventRequestData::CreateRequest(const std::string& baseUrl) const
{
    HttpRequest request{.method = "POST", .url = ReplaceAll(baseUrl, ":event_name:", EventName)};
    HttpJsonContentBuilder().CreateHttpContent(request, EventData);
    return request;
}

void DwhService::SendEvent(std::string eventName, Value eventData)
{
    _queue.push_back({std::move(eventName), std::move(eventData)});
    StartSending();
}

void DwhService::SetEndpointUrl(std::string url)
{
    _url = std::move(url);
    StartSending();
}

void DwhService::StartSending()
{
    // A running routine needs no restart: it loops until the queue is empty and so picks up later
    // events.
    if (_url && !_sending.IsRunning())
        _sending = StartRoutine(this, SendInternal());
}

Routine DwhService::SendInternal()
{
    for (; !_queue.empty(); _queue.pop_front()) {
        // Appending to a deque keeps this reference valid during the wait. The event is popped
        // after its answer even when that is a failure, so a failed event is not retried.
        const EventRequestData& event = _queue.front();
        const HttpResponse response = co_await _handler->SendAsync(event.CreateRequest(*_url), std::stop_token());
        if (response.result == HttpResult::ProtocolError)
            Log::Warning("DWH SendEvent failed! eventName=" + event.EventName);
        else if (!response.Succeeded())
            Log::Warning(fmt::format("DWH SendEvent failed! eventName={} ex={}", event.EventName, response.error));
    }
}

} // namespace grellan
