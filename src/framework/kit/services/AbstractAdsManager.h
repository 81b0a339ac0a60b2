#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

// What a quickly built game asks of an advertising service.
class AbstractAdsManager : public AppExtension {
    CLASS(AbstractAdsManager, AppExtension);

public:
    virtual void ShowRewardedVideo(const std::string& placement, Callback<> onRewarded,
                                   FailureCallback onFailed = {}) = 0;
    virtual bool PrepareInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement, Callback<> onClosed, FailureCallback onFailed = {}) = 0;
};

} // namespace grellan
