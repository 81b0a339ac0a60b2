#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class AdvertisingService;
class BackendExtension;

// Plays the rewarded videos for which windows grant a benefit.
class AdsExtension : public AppExtension {
    CLASS(AdsExtension, AppExtension);

public:
    DEPENDS_ON(BackendExtension);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    bool IsRewardedReady() const;
    // A video that the player skips calls neither callback. A new one replaces the callbacks of the last.
    void PlayRewarded(const std::string& placement, Callback<> finished, FailureCallback failed = {});
    // Forgets the pending callbacks.
    void Clear() { _pending = {}; }

private:
    struct Pending {
        Callback<> finished;
        FailureCallback failed;
    };

    void OnPause(bool paused) override;
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& description);

    Ref<AdvertisingService> _service;
    std::string _currentPlacement;
    Pending _pending;
};

} // namespace grellan
