#pragma once

#include "host/data/Value.h"
#include "host/net/Http.h"

namespace grellan {

// Writes the bodies of requests.
struct HttpJsonContentBuilder {
    bool RequestGzipCompression = false;

    // Gives the message its body and the headers that describe it. Null is no body; a text is taken to be JSON.
    void CreateHttpContent(HttpRequest& message, const Value& content) const;
};

} // namespace grellan
