#pragma once

#include "framework/Log.h"
#include "framework/startup/AppExtension.h"

namespace grellan {

// Holds the place of a rewarded-video service in the start-up.
class VideoAdsManager : public AppExtension {
    CLASS(VideoAdsManager, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback) override
    {
        Log::Warning("The advertising service's library is not installed.");
        onComplete();
    }
};

} // namespace grellan
