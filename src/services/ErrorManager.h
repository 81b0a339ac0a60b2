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

    // The setting of the collector that the flags pick, and its address; empty when they pick none.
    std::pair<std::string_view, std::string> Collector() const;

private:
    void WaitForNextError();
    void ApplicationOnLogMessageReceived(const LogEntry& entry);
    void SendErrorToDWH(const LogEntry& entry);

    // Where the reports go, picked and checked once; empty when they go nowhere.
    std::string _collector;
};

} // namespace grellan
