/*
 * Assembles the sending chain and words its failures. The constructor nests a common-headers
 * handler in a send behaviour, and that in a RequestSender that does the retrying.
 */
#include "backend/http/TamberRequestSender.h"

#include "backend/http/TamberHttpClientSendBehaviour.h"
#include "host/core/Strings.h"

namespace grellan {

TamberRequestSender::TamberRequestSender(const CommonRequestHeaders& headers, const BackendTime& backendTime,
                                         const IJsonParser& parser)
    : _jsonParser(parser), _backendTime(backendTime),
      _requestSender(
          std::make_unique<TamberHttpClientSendBehaviour>(std::make_unique<CommonHeadersHandler>(headers), backendTime),
          /*writeToLog=*/true)
{}

Task<RequestResult> TamberRequestSender::SendRawAsync(RequestData request, int attempts) const
{
    // No stop token is passed, so the default one applies, which can never request a stop.
    return _requestSender.SendRetryAsync(std::move(request), attempts);
}

ErrorData TamberRequestSender::ExchangeError(const RequestResult& result)
{
    // Every failed exchange gets the same Code; StatusCode tells a 403 from a 5000.
    return {.Message = result.Error,
            .ErrorMessage = result.Error,
            .Code = ClientErrorCodes::RequestTimeout,
            .StatusCode = result.StatusCode};
}

ErrorData TamberRequestSender::ReadingError(const Error& problem, std::string_view body, const std::string& recordName)
{
    // Message holds the bare problem, while ErrorMessage adds an excerpt of the body and Trace
    // names the record being read.
    return {.Message = problem.what(),
            .ErrorMessage = fmt::format("{} data={}", problem.what(), Excerpt(body)),
            .Code = ClientErrorCodes::JsonParseError,
            .Trace = "while reading " + recordName};
}

} // namespace grellan
