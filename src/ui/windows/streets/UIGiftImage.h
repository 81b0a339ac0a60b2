#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"

namespace grellan {

// A gift that is grey until it can be claimed, and then pulses.
class UIGiftImage : public VostrelUIBehaviour {
    CLASS(UIGiftImage, VostrelUIBehaviour);

public:
    Ref<Image> ImageGiftIcon, ImagePulse;
    std::shared_ptr<Sprite> ImageGiftReady, ImageGiftNotReady;
    Ref<SceneObject> ImageAllDone;
    FIELDS(ImageGiftIcon, ImagePulse, ImageGiftReady, ImageGiftNotReady, ImageAllDone);

    void SetNotDone() { ImageAllDone->SetActive(false); }
    void SetAllDone() { ImageAllDone->SetActive(true); }
    void SetReadyToClaim();
    void SetNotReadyToClaim();

private:
    void StartPulse();
    void StopPulse();
};

} // namespace grellan
