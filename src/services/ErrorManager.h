#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

struct LogEntry;

// Shows logged errors to developers and testers, and posts them to the log collector.
class ErrorManager : public AppExtension {
    CLASS(ErrorManager, AppExtension);

public:
    // With both set, only the development collector hears.
    bool SendErrorsToDevDWH = false;
    bool SendErrorsToProdDWH = false;
    FIELDS(SendErrorsToDevDWH, SendErrorsToProdDWH);

    // While set, nothing is shown or posted.
    bool IgnoreErrors = false;

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

private:
    void WaitForNextError();
    void ApplicationOnLogMessageReceived(const LogEntry& entry);
    void SendErrorToDWH(const LogEntry& entry);

    std::string _devDWH;
    std::string _prodDWH;
};

} // namespace grellan
