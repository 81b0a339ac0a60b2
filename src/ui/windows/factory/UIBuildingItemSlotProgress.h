#pragma once

#include "host/tween/Tween.h"
#include "ui/framework/UIBase.h"

namespace grellan {

// The impatient hopping of a finished product.
class UIBuildingItemSlotCompletedAnimation : public Component {
    CLASS(UIBuildingItemSlotCompletedAnimation, Component);

public:
    Ref<RectTransform> IconRectTransform;
    FIELDS(IconRectTransform);

    void Play();
    void Stop();

private:
    void OnCreated() override;

    Vec3 _defaultLocalPosition{0};
};

// The syrup that rises in a place while its product is made, and shines once it is done. Its first child is the image.
class UIBuildingItemSlotProgress : public UIBase {
    CLASS(UIBuildingItemSlotProgress, UIBase);

public:
    float Height = 170;
    Color ColorDone, ColorNormal;
    Ref<UIBuildingItemSlotCompletedAnimation> CompletedAnimation;
    FIELDS(Height, ColorDone, ColorNormal, CompletedAnimation);

    void SetProgress(float progress);
    void SetShine(bool state);
    void KillTween() { _tween.Kill(); }

private:
    Tween _tween;
};

} // namespace grellan
