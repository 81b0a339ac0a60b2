/*
 * Stamps each attempt with its request id, its retry number and a time, on top of the message that
 * the base class builds.
 */
#include "backend/http/TamberHttpClientSendBehaviour.h"

#include "backend/wire/Headers.h"

namespace grellan {

HttpRequest TamberHttpClientSendBehaviour::CreateRequest(const RequestData& request) const
{
    const DateTime sentAt = _backendTime.GetLastTime();
    HttpRequest message = HttpClientSendBehaviour::CreateRequest(request);
    message.headers[TamberHeaders::RequestId] = request.RequestId;
    message.headers[TamberHeaders::RetryNo] = std::to_string(request.RetryNo);
    // Milliseconds are padded to three digits, so 7 becomes .007 and not .7, which would read as
    // 700. The Z is added only to a UTC time.
    message.headers[TamberHeaders::SentAt] =
        fmt::format("{}.{:03}{}", sentAt.ToString(), sentAt.TimeOfDay().Milliseconds(),
                    sentAt.Kind() == DateTimeKind::Utc ? "Z" : "");
    return message;
}

} // namespace grellan
