#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace grellan {

// A certificate and its private key, as PEM files.
struct LoopbackCertificate {
    std::string certificateFile, keyFile;
};

// Serves HTTP on a free port of this machine alone, for as long as it lives; with a certificate, HTTPS.
class LoopbackServer {
public:
    // It runs on the server's threads, on several at once.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Any address from 127.0.0.1 to 127.255.255.254 is this machine's.
    explicit LoopbackServer(const Handler& handler, const std::string& address = "127.0.0.1",
                            const LoopbackCertificate* certificate = nullptr);
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123" or "https://127.0.0.1:40123"
    const std::string& Origin() const { return _origin; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _origin;
    std::thread _listener;
};

} // namespace grellan
