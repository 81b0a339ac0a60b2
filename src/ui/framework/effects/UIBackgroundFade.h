/*
 * Keeps the current fade and the alpha it returns to, while the base class ties both handlers to
 * the window's events.
 */
#pragma once

#include "host/tween/Tween.h"
#include "host/widgets/Image.h"
#include "ui/framework/effects/UIBaseEffect.h"

namespace grellan {

// Dims what lies behind a window while it is open.
class UIBackgroundFade : public UIBaseEffect {
    CLASS(UIBackgroundFade, UIBaseEffect);

public:
    float AnimationDuration = 0.4f;
    Ref<Image> ImageBackground;
    FIELDS(AnimationDuration, ImageBackground);

private:
    void OnCreated() override;
    // The image may sit on another object, so its fade is stopped by hand.
    void OnDestroyed() override { _tween.Kill(); }
    void OnWindowOpen() override;
    void OnWindowClose() override;
    void FadeTo(float alpha);

    // Taken from the image in OnCreated, and so not a scene field.
    float _targetBackgroundAlpha = 0;
    Tween _tween;
};

} // namespace grellan
