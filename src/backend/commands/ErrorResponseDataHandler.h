#pragma once

#include "backend/commands/ResponseDataHandler.h"

namespace grellan {

// The head of the response chain: it acts on failed answers by their code, and guards the links behind it.
class ErrorResponseDataHandler final : public ResponseDataHandler {
public:
    // The server's code for a remember-me token that it no longer honours.
    static constexpr std::int64_t TokenRejected = 2;

    void HandleResponseData(const ResponseData& responseData) override;

    static std::string GetShortRequestId(const std::string& requestId);

private:
    static void ProcessError(const ResponseData& responseData);
    static void ProcessException(const std::exception& exception, const ResponseData& responseData);
};

} // namespace grellan
