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
    // A redirect may lead anywhere, so a request that follows one carries nothing of its own: no header, no body.
    // Otherwise a redirect is the answer, and fails as any status outside 2xx does.
    bool followRedirects = false;
};

enum class HttpResult {
    Success,
    // The server answered with a status outside 2xx.
    ProtocolError,
    // No connection, no such host, no trusted certificate, or an answer that broke off.
    ConnectionError,
    // The body could not be unpacked, or is absurdly large, alone or with the other answers under way.
    DataProcessingError,
    // Never sent: its address is not http or https, a header holds a line break, or it would take its headers or
    // its body along a redirect.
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
// Each goes where Address reads it to go. They verify TLS against the system's authorities or, when the setting
// TrustedCertificates names a file, against its authorities alone; they unpack gzip and deflate, and use the system's
// proxy for all but loopback addresses.
class Http {
public:
    static Task<HttpResponse> Send(HttpRequest request, std::stop_token cancellation = {});
    // Fetches a public document, following redirects.
    static Task<HttpResponse> Get(std::string url);

    // Real seconds that one exchange may take; 30 unless set.
    static void SetTimeout(double seconds);
};

} // namespace grellan
