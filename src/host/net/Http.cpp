/*
 * Runs each request on a worker with a connection borrowed from the run's small pool, and hands
 * the connection back once the exchange is over. Connections beyond the idle limit are destroyed
 * instead.
 */
#include "host/net/Http.h"

#include "host/core/Run.h"
#include "host/net/HttpConnection.h"
#include "host/net/Worker.h"
#include "host/platform/Configuration.h"

#include <vector>

namespace grellan {

namespace {

constexpr std::size_t MostIdleConnections = 4;

struct Client {
    HttpSettings settings;
    std::vector<std::unique_ptr<HttpConnection>> idle;

    std::unique_ptr<HttpConnection> Borrow()
    {
        if (idle.empty())
            return std::make_unique<HttpConnection>();
        // The one returned last goes out first.
        auto connection = std::move(idle.back());
        idle.pop_back();
        return connection;
    }

    void Return(std::unique_ptr<HttpConnection> connection)
    {
        if (idle.size() < MostIdleConnections)
            idle.push_back(std::move(connection));
    }
};

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request, std::stop_token cancellation)
{
    Client& client = PerRun<Client>();
    // A copy, so that SetTimeout during the exchange does not touch what the worker reads.
    HttpSettings settings = client.settings;
    settings.certificateAuthorities = Configuration::Get("TrustedCertificates");
    auto connection = client.Borrow();
    HttpResponse response;
    // Declared after all that its function refers to, so it is destroyed first if the routine ends
    // early.
    Worker worker([&](std::stop_token abandoned) {
        std::stop_source either;
        const auto stop = [&] { either.request_stop(); };
        // Either token stops the exchange.
        const std::stop_callback whenAbandoned(abandoned, stop), whenCancelled(cancellation, stop);
        response = connection->Exchange(request, settings, either.get_token());
    });
    co_await worker;
    // Otherwise the idle connection would go on counting this answer against the shared limit.
    connection->ForgetAnswer();
    client.Return(std::move(connection));
    co_return response;
}

Task<HttpResponse> Http::Get(std::string url)
{
    return Send({.url = std::move(url), .followRedirects = true});
}

void Http::SetTimeout(double seconds)
{
    PerRun<Client>().settings.timeoutSeconds = seconds;
}

} // namespace grellan
