/*
 * Answers HTTP calls on a loopback port with a status line and no body. Unless an answering
 * function is given, the status text repeats the whole request, so that a caller can read back
 * what it sent. One thread serves the callers one after another from construction to destruction,
 * and the answering function runs on that thread.
 */
#include "support/EchoServer.h"

#include "host/core/Error.h"
#include "host/core/Strings.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace grellan {

namespace {

// Also the longest that an idle server takes to notice that it is closing.
constexpr int PollMilliseconds = 20;
// Limits each wait for a silent caller, which would otherwise hold up the thread and with it the
// destructor.
constexpr timeval Patience{.tv_sec = 5, .tv_usec = 0};

std::size_t ContentLength(std::string_view head)
{
    for (const std::string& line : Split(head, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && EqualsIgnoringCase(Trim(line.substr(0, colon)), "Content-Length"))
            return ParseNumber<std::size_t>(line.substr(colon + 1)).value_or(0);
    }
    return 0;
}

// The head and the body, as they came; empty when the caller gave up first.
std::string Receive(int caller)
{
    std::string request;
    std::array<char, 4096> chunk{};
    std::size_t end = std::string::npos;
    while (end == std::string::npos || request.size() < end) {
        const ssize_t size = recv(caller, chunk.data(), chunk.size(), 0);
        // 0 means that the caller closed the connection, -1 an error or that the patience ran out.
        if (size <= 0)
            return {};
        request.append(chunk.data(), static_cast<std::size_t>(size));
        // With the blank line found at 100 and a Content-Length of 12, the request is complete at
        // 100 + 4 + 12 = 116 bytes.
        if (const std::size_t head = request.find("\r\n\r\n"); end == std::string::npos && head != std::string::npos)
            end = head + 4 + ContentLength(std::string_view(request).substr(0, head));
    }
    return request;
}

} // namespace

EchoServer::EchoServer(Answering answering)
    : _answering(std::move(answering)), _listening(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose a free one, and getsockname writes the choice back into
    // address.
    if (bind(_listening, generic, size) != 0 || listen(_listening, SOMAXCONN) != 0 ||
        getsockname(_listening, generic, &size) != 0)
        throw Error("The echoing server found no port");
    _origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::thread(&EchoServer::Serve, this);
}

EchoServer::~EchoServer()
{
    // The thread polls the socket until it sees the flag, so the socket is closed only after the
    // join.
    _closing = true;
    _thread.join();
    close(_listening);
}

void EchoServer::Serve()
{
    while (!_closing) {
        pollfd waiting{.fd = _listening, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, PollMilliseconds) != 1)
            continue;
        const int caller = accept(_listening, nullptr, nullptr);
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        Answer(caller);
        close(caller);
    }
}

void EchoServer::Answer(int caller)
{
    std::string request = Receive(caller);
    if (request.empty())
        return;
    ++_calls;
    std::string status = _answering ? _answering(request) : "500 echo " + request;
    // A line break would end the status line early, and the echoed headers would be taken for
    // headers of the answer.
    for (char& c : status) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
    // Without MSG_NOSIGNAL a caller that has already hung up could end the whole process with
    // SIGPIPE.
    send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
}

} // namespace grellan
