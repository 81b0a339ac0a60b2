/*
 * Starts a routine that sends one request, without the caller waiting for it.
 */
#include "services/SendAndForget.h"

#include "framework/Log.h"

namespace grellan {

namespace {

// Takes the request by value, because the routine can outlive the caller's copy while it waits for
// the response.
Routine Send(HttpRequest request)
{
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (!response.Succeeded())
        Log::Warning(response.error);
}

} // namespace

void SendAndForget(const Tracked& owner, HttpRequest request)
{
    if (!request.url.empty())
        StartRoutine(&owner, Send(std::move(request)));
}

} // namespace grellan
