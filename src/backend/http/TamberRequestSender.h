/*
 * Sends requests and turns their raw results into typed responses. SendDataAsync and SendGetAsync
 * only prepare a RequestData and go through SendAsync, which awaits SendRawAsync and then
 * ProcessResult. A failed exchange or an unreadable answer comes back as a Response with its Error
 * set, so callers must check that field.
 */
#pragma once

#include "backend/BackendTime.h"
#include "backend/http/CommonHeadersHandler.h"
#include "backend/http/IRequestSender.h"
#include "backend/http/RequestSender.h"
#include "backend/wire/JsonParserPolymorph.h"
#include "backend/wire/ResponseData.h"
#include "host/core/Logger.h"
#include "host/net/AnswerBudget.h"

namespace grellan {

// Carries a request from a record to a typed answer. A failure of the network or of the server is an answer too.
class TamberRequestSender {
public:
    static constexpr int MAX_RETRY_COUNT = 3;

    TamberRequestSender(const CommonRequestHeaders& headers, const BackendTime& backendTime, const IJsonParser& parser);

    template <std::derived_from<ResponseData> Response>
    Task<Response> SendAsync(RequestData request, int attempts = MAX_RETRY_COUNT) const
    {
        // The request is copied into the call, not moved, because its Url and IsConfidential are
        // needed afterwards.
        RequestResult result = co_await SendRawAsync(request, attempts);
        co_return co_await ProcessResult<Response>(std::move(result), request.Url, request.IsConfidential);
    }

    template <class Response>
    Task<Response> SendDataAsync(std::string url, const auto& record, int attempts = MAX_RETRY_COUNT) const
    {
        // This is a plain function, not a coroutine: the record is converted before it returns, so
        // the record need not outlive the call.
        return SendAsync<Response>(RequestData::Post(std::move(url), ToValue(record, JsonSerializerSettings)),
                                   attempts);
    }

    template <class Response>
    Task<Response> SendGetAsync(std::string url, int attempts = MAX_RETRY_COUNT) const
    {
        // The defaults of RequestData make this a GET with null data, hence no body.
        return SendAsync<Response>({.Url = std::move(url)}, attempts);
    }

    Task<RequestResult> SendRawAsync(RequestData request, int attempts = MAX_RETRY_COUNT) const;

    const IJsonParser& JsonParser() const { return _jsonParser; }

private:
    template <class Response>
    Task<Response> ProcessResult(RequestResult result, std::string url, bool confidential) const
    {
        // Built up front because both failure paths return it; a successful answer leaves it
        // unused.
        Response failure;
        failure.Time = _backendTime.GetLastTime();
        if (!result.Success) {
            failure.Error = ExchangeError(result);
            co_return failure;
        }
        try {
            AnswerBudget budget(std::move(url));
            auto response = co_await _jsonParser.DeserializeObject<Response>(result.Data, &budget);
            // Thrown to reach the catch below, so an empty answer is reported just like malformed
            // JSON.
            if (!response)
                throw Error("Empty response received!");
            co_return std::move(*response);
        } catch (const Error& problem) {
            // For a confidential request the placeholder replaces the body, which would otherwise
            // be excerpted in the error.
            failure.Error = ReadingError(problem, confidential ? Logger::Withheld : std::string_view(result.Data),
                                         TypeName<Response>());
        }
        co_return failure;
    }

    static ErrorData ExchangeError(const RequestResult& result);
    static ErrorData ReadingError(const Error& problem, std::string_view body, const std::string& recordName);

    // Held by reference, as is the time source: both must outlive the sender.
    const IJsonParser& _jsonParser;
    const BackendTime& _backendTime;
    RequestSender _requestSender;
};

} // namespace grellan
