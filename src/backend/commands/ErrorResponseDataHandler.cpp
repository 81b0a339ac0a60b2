/*
 * Passes successful answers to the successor and deals with failed ones here by error code. Both
 * paths share one try block, so a standard exception thrown by a later link ends as a log entry
 * and does not reach the sender that delivered the answer.
 */
#include "backend/commands/ErrorResponseDataHandler.h"

#include "backend/TokenStorage.h"
#include "framework/Log.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"

namespace grellan {

namespace {

constexpr std::size_t ShortRequestIdLength = 8;

// These share a switch with TokenRejected and the client's own codes, so the values used there
// must all differ.
enum ServerErrorCode {
    SESSION_EXPIRED = 3,
    ClientVersionOutdated = 4,
    RELOAD_GAME = 5,
    GAME_UNDER_MAINTENANCE = 10,
    GAME_UNDER_MAINTENANCE_TOO = 11,
    ACCOUNT_UNDER_MAINTENANCE = 12,
};

void LogWithHash(const ResponseData& response, std::string_view message, const char* tag)
{
    const std::string hash = ErrorResponseDataHandler::GetShortRequestId(response.RequestId);
    Log::Error(fmt::format("Hash:{}  Error:{}", hash, message), tag);
}

void OpenStorePage()
{
    const std::string page = Configuration::Get("StorePageUrl");
    if (page.empty())
        return Log::Warning("The server asks for a newer version of the game, but no StorePageUrl is set");
    Device::OpenUrl(page);
}

} // namespace

void ErrorResponseDataHandler::HandleResponseData(const ResponseData& responseData)
{
    try {
        if (responseData.Success)
            PassOn(responseData);
        else
            ProcessError(responseData);
    } catch (const std::exception& exception) {
        ProcessException(exception, responseData);
    }
}

std::string ErrorResponseDataHandler::GetShortRequestId(const std::string& requestId)
{
    // An id of eight characters or fewer comes back whole; "a1b2c3d4e5" becomes "a1b2c3d4".
    return requestId.substr(0, ShortRequestIdLength);
}

void ErrorResponseDataHandler::ProcessError(const ResponseData& responseData)
{
    const ErrorData& error = responseData.Error;
    switch (error.Code) {
    case ClientErrorCodes::RequestTimeout:
        return Log::Error(
            fmt::format("Request timeouted! requestId={} statusCode={}", responseData.RequestId, error.StatusCode),
            "ServerTimeout");
    case ClientErrorCodes::JsonParseError:
        return Log::Error("Server sent wrong data! error=" + error.ErrorMessage, "ServerParseError");
    // With the entry gone, the storage's next GetToken returns nullopt instead of the rejected
    // token.
    case TokenRejected: return RememberMeTokenPlayerPrefsStorage().DeleteToken();
    case ClientVersionOutdated: return OpenStorePage();
    // These codes end here with no log entry and no successor called. CommandsSender still sees
    // the failed answer and stops.
    case SESSION_EXPIRED:
    case RELOAD_GAME:
    case GAME_UNDER_MAINTENANCE:
    case GAME_UNDER_MAINTENANCE_TOO:
    case ACCOUNT_UNDER_MAINTENANCE: return;
    default: return LogWithHash(responseData, error.ErrorMessage, "ServerError");
    }
}

void ErrorResponseDataHandler::ProcessException(const std::exception& exception, const ResponseData& responseData)
{
    // The separate tag tells failures in handling an answer from errors that the server reported.
    LogWithHash(responseData, exception.what(), "ClientError");
}

} // namespace grellan
