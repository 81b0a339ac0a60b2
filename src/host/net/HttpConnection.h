#pragma once

#include "host/net/Http.h"

namespace grellan {

struct HttpSettings {
    double timeoutSeconds = 30;
    // A file of the only certificate authorities to trust; the system's when empty.
    std::string certificateAuthorities;
};

// Makes blocking exchanges, one at a time, and keeps its sockets open from one to the next.
// The answers of all connections share one bound on the memory they hold, so that many large ones at once fail
// instead of filling the machine.
class HttpConnection {
public:
    HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    HttpResponse Exchange(const HttpRequest& request, const HttpSettings& settings, const std::stop_token& stop);
    // The last answer's body counts against the bound until it has been handed on.
    void ForgetAnswer();

private:
    void* _transfers;
    std::size_t _answerBytes = 0;
};

} // namespace grellan
