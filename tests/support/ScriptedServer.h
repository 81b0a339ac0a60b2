#pragma once

#include "app/server/LoopbackServer.h"
#include "host/data/Value.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

namespace grellan {

// A real server on loopback that notes every request. It answers as the embedded one does, unless told otherwise.
class ScriptedServer {
public:
    struct Reply {
        // InTwo sends all but the last mebibyte, calls `between`, then sends the rest.
        enum Manner { Whole, CutShort, Never, InTwo };

        std::string body;
        int status = 200;
        std::string encoding;
        Manner manner = Whole;
        // Where a redirection sends the caller
        std::string location;
        std::function<void()> between;
    };

    struct Seen {
        std::string method, path, body;
        std::map<std::string, std::string> headers;

        Value Json() const;
    };

    explicit ScriptedServer(const std::string& address = "127.0.0.1", const LoopbackCertificate* certificate = nullptr);
    ~ScriptedServer();

    std::string Url(const std::string& path = {}) const { return _server.Origin() + path; }

    // The replies for a path, with its query; the last one repeats. With none, it is answered as usual again.
    void On(const std::string& path, std::vector<Reply> replies);
    // Whatever would be answered on this path passes through the function first, on a thread of the server.
    void Distort(const std::string& path, std::function<std::string(const std::string&)> distortion);
    // The requests so far whose path begins like this, in the order they came.
    std::vector<Seen> Requests(std::string_view pathStart = {}) const;

    // A successful answer around this data, and a failed one.
    static Reply Success(const std::string& dataJson);
    static Reply Failure(int code, const std::string& message = "no");

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    void Answer(const httplib::Request& request, httplib::Response& response);
    static void SendInTwo(const Reply& reply, httplib::Response& response);

    mutable std::mutex _mutex;
    std::condition_variable _closing;
    bool _closed = false;
    std::map<std::string, std::vector<Reply>> _replies;
    std::map<std::string, std::function<std::string(const std::string&)>> _distortions;
    std::vector<Seen> _seen;
    LoopbackServer _server;
};

} // namespace grellan
