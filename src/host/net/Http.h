#pragma once

#include "host/core/Routine.h"

#include <map>
#include <stop_token>
#include <string>

namespace grellan {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::optional<std::string> body;
};

enum class HttpResult {
    Success,
    // The server answered with a status outside 2xx.
    ProtocolError,
    // No connection, no such host, no trusted certificate, or an answer that broke off.
    ConnectionError,
    // The body could not be unpacked, or is absurdly large.
    DataProcessingError,
    // Never sent: its address is not http or https, or a header holds a line break.
    InvalidRequest,
    TimedOut,
    Cancelled,
};

struct HttpResponse {
    HttpResult result = HttpResult::Success;
    int status = 0;
    std::string body;
    // What went wrong; for a ProtocolError, the status's reason phrase.
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
};

// Web requests. Each runs on a worker, and ends at once when the routine that awaits it does.
// They verify TLS, unpack gzip and deflate, and use the system's proxy for all but loopback addresses.
class Http {
public:
    static Task<HttpResponse> Send(HttpRequest request, std::stop_token cancellation = {});
    static Task<HttpResponse> Get(std::string url);

    // Real seconds that one exchange may take; 30 unless set.
    static void SetTimeout(double seconds);
};

} // namespace grellan
