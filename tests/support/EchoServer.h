#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace grellan {

// A hostile server on loopback: it fails every request with a status line that repeats the whole request, headers
// and body, as one line. No well-behaved server library can be made to answer like that.
class EchoServer {
public:
    EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    ~EchoServer();

    std::string Url(const std::string& path = {}) const { return _origin + path; }
    int Calls() const { return _calls; }

private:
    void Serve();
    void Answer(int caller);

    int _listening;
    std::string _origin;
    std::atomic<int> _calls = 0;
    std::atomic<bool> _closing = false;
    std::thread _thread;
};

} // namespace grellan
