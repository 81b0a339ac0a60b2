#pragma once

#include "host/data/Value.h"
#include "host/net/Encoding.h"
#include "host/net/Http.h"

namespace grellan {

inline constexpr const char* BackendLogTag = "Backend";

enum class RequestMethod { GET, HEAD, POST, PUT, DELETE };

inline constexpr std::array RequestMethods = {"GET", "HEAD", "POST", "PUT", "DELETE"};

// One request, through all its attempts.
struct RequestData {
    std::string Url;
    grellan::RequestMethod RequestMethod = grellan::RequestMethod::GET;
    std::string RequestId = NewGuid();
    bool IsBinary = false;
    // Attempts that have failed so far
    int RetryNo = 0;
    // Null for no body; a text is sent as it is.
    Value Data;
    HttpHeaders Headers;
    // The answer may hold tokens, so no error quotes it.
    bool IsConfidential = false;

    static RequestData Post(std::string url, Value data = {})
    {
        return {.Url = std::move(url), .RequestMethod = grellan::RequestMethod::POST, .Data = std::move(data)};
    }

    const char* MethodName() const { return RequestMethods.at(static_cast<std::size_t>(RequestMethod)); }
};

} // namespace grellan
