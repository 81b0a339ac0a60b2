/*
 * Looks up shared headers by name and merges them into requests on their way to the base handler.
 */
#include "backend/http/CommonHeadersHandler.h"

namespace grellan {

std::optional<std::string> CommonRequestHeaders::TryGetValue(const std::string& name) const
{
    const auto found = _headers.find(name);
    return found == _headers.end() ? std::nullopt : std::optional(found->second);
}

Task<HttpResponse> CommonHeadersHandler::SendAsync(HttpRequest request, std::stop_token cancellation) const
{
    // insert keeps existing entries, so a header already set on the request wins.
    request.headers.insert(_headers.begin(), _headers.end());
    return HttpMessageHandler::SendAsync(std::move(request), std::move(cancellation));
}

} // namespace grellan
