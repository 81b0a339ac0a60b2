#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

// The last step of start-up, which sets the game going.
class AllLoadedExtension : public AppExtension {
    CLASS(AllLoadedExtension, AppExtension);

public:
    bool IsLoadingCompleted = false;

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
};

} // namespace grellan
