#include "backend/http/TamberRequestSender.h"

#include "backend/http/TamberHttpClientSendBehaviour.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {
// Anything shorter would match ordinary words.
constexpr std::size_t ShortestSecret = 6;
} // namespace

TamberRequestSender::TamberRequestSender(const CommonRequestHeaders& headers, const BackendTime& backendTime,
                                         const IJsonParser& parser)
    : _jsonParser(parser), _backendTime(backendTime),
      _requestSender(
          std::make_unique<TamberHttpClientSendBehaviour>(std::make_unique<CommonHeadersHandler>(headers), backendTime),
          /*writeToLog=*/true)
{}

Task<RequestResult> TamberRequestSender::SendRawAsync(RequestData request, int attempts) const
{
    return _requestSender.SendRetryAsync(std::move(request), attempts);
}

void TamberRequestSender::KeepSecret(const std::string& secret)
{
    if (secret.size() >= ShortestSecret)
        _secrets.insert(secret);
}

ErrorData TamberRequestSender::ExchangeError(const RequestResult& result)
{
    return {.Message = result.Error,
            .ErrorMessage = result.Error,
            .Code = ClientErrorCodes::RequestTimeout,
            .StatusCode = result.StatusCode};
}

ErrorData TamberRequestSender::ReadingError(const Error& problem, const std::string& body,
                                            const std::string& recordName)
{
    return {.Message = problem.what(),
            .ErrorMessage = fmt::format("{} data={}", problem.what(), body),
            .Code = ClientErrorCodes::JsonParseError,
            .Trace = "while reading " + recordName};
}

void TamberRequestSender::HideSecrets(ErrorData& error) const
{
    for (std::string* text : {&error.Message, &error.ErrorMessage, &error.Trace}) {
        for (const std::string& secret : _secrets)
            *text = ReplaceAll(*text, secret, Withheld);
    }
}

} // namespace grellan
