/*
 * Shows rewarded videos through the advertising service and tells the caller how they ended.
 * PlayRewarded stores the placement and the callbacks, and the service's events later pick them
 * up, since those events do not say which placement they belong to. In the editor no service is
 * asked: a video counts as ready and finishes at once, without any ad event.
 */
#include "services/AdsExtension.h"

#include "backend/BackendExtension.h"
#include "backend/wire/Login.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "host/services/AdvertisingService.h"

namespace grellan {

AdsExtension& App::Ads()
{
    return Get<AdsExtension>();
}

// Needs the backend session for the player's id. It completes without waiting for a video to be
// available; IsRewardedReady tells that later.
void AdsExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _service = &GetService<AdvertisingService>();
    _service->SetUserId(App::BackendExtension().Session().PlayerId);
    _service->InitializeRewardedVideo(Configuration::Get("AdsAppKey"));
    _service->ValidateIntegration();
    _service->Rewarded.Add(this, &AdsExtension::RewardedVideoAdRewardedEvent);
    _service->ShowFailed.Add(this, &AdsExtension::RewardedVideoAdShowFailedEvent);
    onComplete();
}

bool AdsExtension::IsRewardedReady() const
{
    return Device::IsEditor() || (_service && _service->IsRewardedVideoAvailable());
}

void AdsExtension::PlayRewarded(const std::string& placement, Callback<> finished, FailureCallback failed)
{
    Clear();
    _currentPlacement = placement;
    if (Device::IsEditor())
        return finished();
    // The refused request raises AdFinished without an AdStarted before it.
    if (!IsRewardedReady()) {
        const std::string reason = "Ad not available";
        failed(reason);
        return GameEvents::AdFinished(placement, reason);
    }
    // Stored before the video is shown, so that they are in place whenever the service raises its
    // event.
    _pending = {std::move(finished), std::move(failed)};
    GameEvents::AdStarted(placement);
    _service->ShowRewardedVideo(placement);
}

void AdsExtension::OnPause(bool paused)
{
    // A pause can come before Initialize has set the service.
    if (_service)
        _service->SetApplicationPaused(paused);
}

void AdsExtension::RewardedVideoAdRewardedEvent()
{
    GameEvents::AdFinished(_currentPlacement, "Completed");
    // Empties _pending before the call, so that a callback may start the next video and its new
    // callbacks survive.
    std::exchange(_pending, {}).finished();
}

void AdsExtension::RewardedVideoAdShowFailedEvent(const std::string& description)
{
    GameEvents::AdFinished(_currentPlacement, description);
    std::exchange(_pending, {}).failed(description);
}

} // namespace grellan
