#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

// Marks the beginning of start-up.
class AppStartedExtension : public AppExtension {
    CLASS(AppStartedExtension, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
};

} // namespace grellan
