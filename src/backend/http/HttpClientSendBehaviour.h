#pragma once

#include "backend/http/HttpJsonContentBuilder.h"
#include "backend/http/HttpMessageHandler.h"
#include "backend/http/RequestData.h"
#include "backend/http/RequestResult.h"

namespace grellan {

// Makes one attempt at a request.
class ISendBehaviour {
public:
    virtual ~ISendBehaviour() = default;
    virtual Task<RequestResult> SendAsync(RequestData request, std::stop_token cancellation) const = 0;
};

// Makes the attempt over HTTP. Whatever goes wrong on the way is a result, never an exception.
class HttpClientSendBehaviour : public ISendBehaviour {
public:
    explicit HttpClientSendBehaviour(
        std::unique_ptr<HttpMessageHandler> handler = std::make_unique<HttpMessageHandler>())
        : _handler(std::move(handler))
    {}

    Task<RequestResult> SendAsync(RequestData request, std::stop_token cancellation) const override;
    void SetRequestGzipCompression(bool on) { _contentBuilder.RequestGzipCompression = on; }

protected:
    virtual HttpRequest CreateRequest(const RequestData& request) const;

private:
    std::unique_ptr<HttpMessageHandler> _handler;
    HttpJsonContentBuilder _contentBuilder;
};

} // namespace grellan
