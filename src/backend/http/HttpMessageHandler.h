#pragma once

#include "host/net/Http.h"

namespace grellan {

// A link of the chain that a request passes on its way out. By itself it is the last link, and sends the request.
class HttpMessageHandler {
public:
    virtual ~HttpMessageHandler() = default;

    virtual Task<HttpResponse> SendAsync(HttpRequest request, std::stop_token cancellation) const
    {
        return Http::Send(std::move(request), std::move(cancellation));
    }
};

} // namespace grellan
