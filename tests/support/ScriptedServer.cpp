#include "support/ScriptedServer.h"

#include "app/server/StandInBackend.h"
#include "host/data/Json.h"

#include <httplib.h>

namespace grellan {

Value ScriptedServer::Seen::Json() const
{
    return ParseJson(body);
}

// The server is declared last, so everything its threads use exists before it starts and outlives
// it.
ScriptedServer::ScriptedServer(const std::string& address, const LoopbackCertificate* certificate)
    : _server(std::bind_front(&ScriptedServer::Serve, this), address, certificate)
{}

// Releases the requests that Reply::Never holds, which would otherwise wait for good. The lock is
// let go before the members are destroyed, the server first.
ScriptedServer::~ScriptedServer()
{
    const std::lock_guard lock(_mutex);
    _closed = true;
    _closing.notify_all();
}

void ScriptedServer::On(const std::string& path, std::vector<Reply> replies)
{
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(replies);
}

void ScriptedServer::Distort(const std::string& path, std::function<std::string(const std::string&)> distortion)
{
    const std::lock_guard lock(_mutex);
    _distortions[path] = std::move(distortion);
}

std::vector<ScriptedServer::Seen> ScriptedServer::Requests(std::string_view pathStart) const
{
    const std::lock_guard lock(_mutex);
    std::vector<Seen> matching = _seen;
    std::erase_if(matching, [&](const Seen& seen) { return !seen.path.starts_with(pathStart); });
    return matching;
}

ScriptedServer::Reply ScriptedServer::Success(const std::string& dataJson)
{
    return {R"({"Success":true,"Time":"2026-01-05T12:00:00Z","RequestId":"0123456789","Data":)" + dataJson + "}"};
}

ScriptedServer::Reply ScriptedServer::Failure(int code, const std::string& message)
{
    // The message goes in as it stands, so it must need no JSON escapes.
    return {fmt::format(R"({{"RequestId":"0123456789","Error":{{"Code":{},"ErrorMessage":"{}"}}}})", code, message)};
}

void ScriptedServer::Serve(const httplib::Request& request, httplib::Response& response)
{
    Answer(request, response);
    std::function<std::string(const std::string&)> distortion;
    {
        const std::lock_guard lock(_mutex);
        // A path without a distortion yields an empty function, which the test below skips.
        distortion = _distortions[request.target];
    }
    // Outside the lock, so that it may wait for other requests.
    if (distortion)
        response.body = distortion(response.body);
}

void ScriptedServer::Answer(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(_mutex);
    // Noted before it is answered, so a request shows up even while its reply is held back. Of
    // headers with the same name, the map keeps the first.
    _seen.push_back({request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    std::vector<Reply>& replies = _replies[request.target];
    if (replies.empty())
        return StandInBackend(DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc))(request, response);

    // A copy, since the erase below removes the original and the content providers run after this
    // method has returned.
    const Reply reply = replies.front();
    // With replies A and B, the first request gets A and the later ones B.
    if (replies.size() > 1)
        replies.erase(replies.begin());
    response.status = reply.status;
    if (!reply.encoding.empty())
        response.set_header("Content-Encoding", reply.encoding);
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    // Waiting gives up the lock, so other requests are still served meanwhile.
    if (reply.manner == Reply::Never)
        _closing.wait(lock, [this] { return _closed; });
    if (reply.manner == Reply::InTwo)
        return SendInTwo(reply, response);
    if (reply.manner != Reply::CutShort)
        return response.set_content(reply.body, "application/octet-stream");
    // Announces the full length but sends half, 5 bytes of 10, and returning false makes httplib
    // break off.
    response.set_content_provider(reply.body.size(), "application/json", [reply](auto, auto, httplib::DataSink& sink) {
        sink.write(reply.body.data(), reply.body.size() / 2);
        return false;
    });
}

// The first write returns once the caller has taken in all but what the sockets' buffers hold, so `between` runs when
// the caller has most of the answer, or has given up on it.
void ScriptedServer::SendInTwo(const Reply& reply, httplib::Response& response)
{
    static constexpr std::size_t Tail = 1 << 20;
    response.set_content_provider(reply.body.size(), "application/json", [reply](auto, auto, httplib::DataSink& sink) {
        // A body of 3 MiB has a head of 2 MiB; one of 1 MiB or less has an empty head.
        const std::size_t head = reply.body.size() - std::min(Tail, reply.body.size());
        const bool taken = sink.write(reply.body.data(), head);
        // Runs even if the head was not taken, and must be set, as calling an empty function
        // throws.
        reply.between();
        return taken && sink.write(reply.body.data() + head, reply.body.size() - head);
    });
}

} // namespace grellan
