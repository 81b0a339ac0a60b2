#pragma once

#include "backend/wire/BackendJson.h"

namespace grellan {

// What the client puts into ErrorData::Code when it has no answer to show.
namespace ClientErrorCodes {
inline constexpr int RequestTimeout = 3001;
inline constexpr int JsonParseError = 3002;
} // namespace ClientErrorCodes

// Why a request failed, in the server's words or the client's.
struct ErrorData {
    std::string Message;
    std::string ErrorMessage;
    std::int64_t Code = 0;
    std::string Trace;
    int StatusCode = 0;
    FIELDS(Message, ErrorMessage, Code, Trace, StatusCode);

    std::string ToString() const
    {
        return fmt::format("Message: {}, ErrorMessage: {}, Code: {}, Trace: {}", Message, ErrorMessage, Code, Trace);
    }
};

// The envelope of every answer of the backend.
struct ResponseData {
    virtual ~ResponseData() = default;

    bool Success = false;
    DateTime Time;
    ErrorData Error;
    std::string RequestId;
    FIELDS(Success, Time, Error, RequestId);
};

// An answer that carries a record.
template <class T>
struct ResponseWith : ResponseData {
    CLASS(ResponseWith, ResponseData);

    std::optional<T> Data;
    FIELDS(Data);
};

} // namespace grellan
