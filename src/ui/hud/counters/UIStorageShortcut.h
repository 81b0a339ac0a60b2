#pragma once

#include "framework/prices/EventResourceClaimed.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "ui/widgets/animations/HideAnimation.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

// Shows for a while how full the storage is, whenever goods come or go.
class UIStorageShortcut : public VostrelUIBehaviour {
    CLASS(UIStorageShortcut, VostrelUIBehaviour);

public:
    float VisibleDuration = 3;
    Ref<grellan::ShowAnimation> ShowAnimation;
    Ref<grellan::HideAnimation> HideAnimation;
    // A child, on which the goods land
    Ref<SceneObject> ResourcePoint;
    Ref<grellan::Text> Text;
    Ref<grellan::Slider> Slider;
    FIELDS(VisibleDuration, ShowAnimation, HideAnimation, ResourcePoint, Text, Slider);

private:
    void RegisterEvents() override;
    void OnStarted() override { HideAnimation->PlayInstant(); }

    void OnGoodsMoving(const std::shared_ptr<EventResourceClaimed>& claim);
    void Refresh(bool animated);

    Tween _delayedHideTween;
    Tween _sliderTween;
};

} // namespace grellan
