#pragma once

#include "backend/http/HttpMessageHandler.h"

namespace grellan {

// The headers that every request to the backend carries.
class CommonRequestHeaders {
public:
    void Add(const std::string& name, std::string value) { _headers[name] = std::move(value); }
    std::optional<std::string> TryGetValue(const std::string& name) const;
    int Count() const { return static_cast<int>(_headers.size()); }

    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    HttpHeaders _headers;
};

// Copies the shared headers, as they stand at that moment, into each outgoing request.
class CommonHeadersHandler final : public HttpMessageHandler {
public:
    explicit CommonHeadersHandler(const CommonRequestHeaders& headers) : _headers(headers) {}

    Task<HttpResponse> SendAsync(HttpRequest request, std::stop_token cancellation) const override;

private:
    const CommonRequestHeaders& _headers;
};

} // namespace grellan
