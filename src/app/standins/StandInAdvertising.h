#pragma once

#include "host/core/Routine.h"
#include "host/services/AdvertisingService.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

// In place of a video: a short panel that rewards whoever sits it out, and can be skipped.
class StandInAdvertising : public AdvertisingService {
    CLASS(StandInAdvertising, AdvertisingService);

public:
    Ref<SceneObject> Panel;
    Ref<Slider> Progress;
    Ref<Text> Countdown;
    // Turns while the panel shows.
    Ref<SceneObject> Rays;
    float Seconds = 5;
    float RayDegreesPerSecond = 20;
    FIELDS(Panel, Progress, Countdown, Rays, Seconds, RayDegreesPerSecond);

    void SetUserId(const std::string&) override {}
    void InitializeRewardedVideo(const std::string&) override { _initialized = true; }
    void ValidateIntegration() override {}
    // The panel runs on frame time, which a pause stops anyway.
    void SetApplicationPaused(bool) override {}

    bool IsRewardedVideoAvailable() const override { return _initialized; }
    void ShowRewardedVideo(const std::string& placement) override;

    void Skip();
    ACTIONS(Skip);

private:
    Routine Play();

    bool _initialized = false;
    RoutineHandle _playing;
};

} // namespace grellan
