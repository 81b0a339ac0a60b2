#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

class UIProductSlot;
class VostrelUIBehaviour;

// Where a dragged product is dropped to have the factory make it.
class UIProductionSlot : public UIBase {
    CLASS(UIProductionSlot, UIBase);

public:
    // Shown only during a drag.
    Ref<SceneObject> ImageRaycast;
    Ref<VostrelUIBehaviour> WrapperTargetDrop;
    FIELDS(ImageRaycast, WrapperTargetDrop);

private:
    void OnStarted() override;
    void ProductDropped(const Ref<UIProductSlot>& slot);
};

} // namespace grellan
