#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

class UIProductSlot;

// The bin that appears while one of the player's own recipes is dragged, and forgets what is dropped into it.
class UITrash : public UIBase {
    CLASS(UITrash, UIBase);

public:
    Ref<SceneObject> ImageRaycast;
    FIELDS(ImageRaycast);

private:
    void OnStarted() override;
    void ProductDragging(const Ref<UIProductSlot>& slot);
    void ProductDropped(const Ref<UIProductSlot>& slot);
};

} // namespace grellan
