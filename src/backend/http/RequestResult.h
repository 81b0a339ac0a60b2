#pragma once

#include "host/net/Http.h"

#include <vector>

namespace grellan {

// What stands in for an HTTP status when the exchange never got one.
namespace RequestSendErrorCodes {
inline constexpr int Timeout = 5000;
inline constexpr int TaskCanceledException = 5001;
inline constexpr int HttpRequestException = 5002;
inline constexpr int UnknownException = 5003;
} // namespace RequestSendErrorCodes

// The raw outcome of one exchange, or of all the attempts of a request.
struct RequestResult {
    bool Success = false;
    std::optional<HttpHeaders> Headers;
    std::string Data;
    std::vector<std::uint8_t> Bytes;
    std::string Error;
    int StatusCode = 0;

    static RequestResult Ok(std::string text) { return {.Success = true, .Data = std::move(text)}; }
    static RequestResult Ok(std::vector<std::uint8_t> bytes) { return {.Success = true, .Bytes = std::move(bytes)}; }
    static RequestResult Fail(std::string error, int statusCode)
    {
        return {.Error = std::move(error), .StatusCode = statusCode};
    }
};

} // namespace grellan
