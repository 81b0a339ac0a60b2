#pragma once

#include "backend/http/HttpMessageHandler.h"
#include "host/data/Value.h"

#include <deque>

namespace grellan {

// A tracking event that waits for its turn.
struct EventRequestData {
    std::string EventName;
    Value EventData;

    HttpRequest CreateRequest(const std::string& baseUrl) const;
};

// Posts tracking events through the backend, one at a time and in order. They wait while there is no address.
class DwhService : public Tracked {
public:
    explicit DwhService(std::optional<std::string> endpointUrl,
                        std::unique_ptr<HttpMessageHandler> messageHandler = std::make_unique<HttpMessageHandler>())
        : _url(std::move(endpointUrl)), _handler(std::move(messageHandler))
    {}

    void SendEvent(std::string eventName, Value eventData);
    // Each ":event_name:" in it stands for the name of the event.
    void SetEndpointUrl(std::string url);

private:
    void StartSending();
    Routine SendInternal();

    std::optional<std::string> _url;
    std::unique_ptr<HttpMessageHandler> _handler;
    std::deque<EventRequestData> _queue;
    RoutineHandle _sending;
};

} // namespace grellan
