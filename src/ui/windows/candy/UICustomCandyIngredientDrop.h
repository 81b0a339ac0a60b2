#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

class UIProductSlot;

// The zone over the pot, which lights up during a drag and takes the ingredient that is let go on it.
class UICustomCandyIngredientDrop : public UIBase {
    CLASS(UICustomCandyIngredientDrop, UIBase);

public:
    Ref<SceneObject> ImageRaycast;
    FIELDS(ImageRaycast);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void ProductDragging() { ImageRaycast->SetActive(true); }
    void ProductDropped(const Ref<UIProductSlot>& slot);
};

} // namespace grellan
