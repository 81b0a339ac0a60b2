#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class BackendExtension;

// Reports level-ups to the analytics service.
class AnalyticsServiceExtension : public AppExtension {
    CLASS(AnalyticsServiceExtension, AppExtension);

public:
    DEPENDS_ON(BackendExtension);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

private:
    void LogLevelUp();
};

} // namespace grellan
