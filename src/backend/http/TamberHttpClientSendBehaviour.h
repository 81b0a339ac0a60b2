#pragma once

#include "backend/BackendTime.h"
#include "backend/http/HttpClientSendBehaviour.h"

namespace grellan {

// Tells the backend which request an attempt belongs to, which attempt it is, and when it left.
class TamberHttpClientSendBehaviour final : public HttpClientSendBehaviour {
public:
    TamberHttpClientSendBehaviour(std::unique_ptr<HttpMessageHandler> handler, const BackendTime& backendTime)
        : HttpClientSendBehaviour(std::move(handler)), _backendTime(backendTime)
    {}

private:
    HttpRequest CreateRequest(const RequestData& request) const override;

    const BackendTime& _backendTime;
};

} // namespace grellan
