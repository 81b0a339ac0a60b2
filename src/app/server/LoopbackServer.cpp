#include "app/server/LoopbackServer.h"

#include "host/core/Error.h"

#include <httplib.h>

namespace grellan {

namespace {

constexpr std::size_t ThreadCount = 3;

std::unique_ptr<httplib::Server> ServerFor(const LoopbackCertificate* certificate)
{
    if (!certificate)
        return std::make_unique<httplib::Server>();
    auto server =
        std::make_unique<httplib::SSLServer>(certificate->certificateFile.c_str(), certificate->keyFile.c_str());
    if (!server->is_valid())
        throw Error("The embedded server cannot use the certificate {}", certificate->certificateFile);
    return server;
}

} // namespace

LoopbackServer::LoopbackServer(const Handler& handler, const std::string& address,
                               const LoopbackCertificate* certificate)
    : _server(ServerFor(certificate))
{
    if (!address.starts_with("127."))
        throw Error("{} is not a loopback address", address);
    _server->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler);
    _server->set_tcp_nodelay(true);
    // An idle connection would hold one of the threads, and with it the quit.
    _server->set_keep_alive_max_count(1);
    // This also replaces the library's options, which would let another process share the port.
    const auto socket = std::make_shared<socket_t>();
    _server->set_socket_options([socket](socket_t created) { *socket = created; });

    const int port = _server->bind_to_any_port(address);
    if (port <= 0)
        throw Error("The embedded server found no free port on {}", address);
    // The library's backlog is 5, and each caller beyond it would wait a second.
    listen(*socket, SOMAXCONN);
    _origin = fmt::format("{}://{}:{}", certificate ? "https" : "http", address, port);

    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not yet running would miss the order to stop.
    while (!_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    _server->stop();
    _listener.join();
}

} // namespace grellan
