#pragma once

#include "host/net/Http.h"

namespace grellan {

// Makes blocking exchanges, one at a time, and keeps its sockets open from one to the next.
class HttpConnection {
public:
    HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    HttpResponse Exchange(const HttpRequest& request, double timeoutSeconds, const std::stop_token& stop);

private:
    void* _transfers;
};

} // namespace grellan
