#pragma once

#include "host/services/Service.h"

namespace grellan {

// Plays rewarded videos. A video that the player closes early raises neither event.
class AdvertisingService : public Component {
    CLASS(AdvertisingService, Component);

public:
    Event<> Rewarded;
    // With the error's description
    Event<const std::string&> ShowFailed;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeRewardedVideo(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

} // namespace grellan
