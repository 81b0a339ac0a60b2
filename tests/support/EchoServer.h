#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace grellan {

// A hostile server on loopback: it fails every request with a status line that repeats the whole request, headers
// and body, as one line. No well-behaved server library can be made to answer like that.
class EchoServer {
public:
    // What follows "HTTP/1.1 " in the status line, made from the whole request; by default "500 echo " and the
    // request itself.
    using Answering = std::function<std::string(const std::string& request)>;

    explicit EchoServer(Answering answering = {});
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    ~EchoServer();

    std::string Url(const std::string& path = {}) const { return _origin + path; }
    int Calls() const { return _calls; }

private:
    void Serve();
    void Answer(int caller);

    Answering _answering;
    int _listening;
    std::string _origin;
    std::atomic<int> _calls = 0;
    std::atomic<bool> _closing = false;
    std::thread _thread;
};

} // namespace grellan
