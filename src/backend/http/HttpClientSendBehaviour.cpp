/*
 * Turns one request record into one HTTP exchange and the answer into a RequestResult. SendAsync
 * builds the message through the virtual CreateRequest, so a subclass can add headers, and passes
 * it to the handler. A failure keeps the response's error text and gets a code from StatusCodeOf.
 */
#include "backend/http/HttpClientSendBehaviour.h"

namespace grellan {

namespace {

int StatusCodeOf(const HttpResponse& failure)
{
    // Only a protocol error carries a real status, such as 403; the other outcomes map to codes
    // from 5000 up.
    switch (failure.result) {
    case HttpResult::ProtocolError: return failure.status;
    case HttpResult::TimedOut: return RequestSendErrorCodes::Timeout;
    case HttpResult::Cancelled: return RequestSendErrorCodes::TaskCanceledException;
    case HttpResult::ConnectionError: return RequestSendErrorCodes::HttpRequestException;
    default: return RequestSendErrorCodes::UnknownException;
    }
}

} // namespace

Task<RequestResult> HttpClientSendBehaviour::SendAsync(RequestData request, std::stop_token cancellation) const
{
    HttpResponse response = co_await _handler->SendAsync(CreateRequest(request), cancellation);
    if (!response.Succeeded())
        co_return RequestResult::Fail(response.error, StatusCodeOf(response));
    if (request.IsBinary)
        co_return RequestResult::Ok(std::vector<std::uint8_t>(response.body.begin(), response.body.end()));
    co_return RequestResult::Ok(std::move(response.body));
}

HttpRequest HttpClientSendBehaviour::CreateRequest(const RequestData& request) const
{
    // Headers are copied first, so the content builder's Content-Type replaces one the caller set.
    HttpRequest message{.method = request.MethodName(), .url = request.Url, .headers = request.Headers};
    _contentBuilder.CreateHttpContent(message, request.Data);
    return message;
}

} // namespace grellan
