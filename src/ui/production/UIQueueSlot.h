#pragma once

#include "framework/scene/VostrelUIBehaviour.h"

namespace grellan {

class BuildingBehaviour;
class UIBox;
class UIProductSlot;

// One place of a queue strip. A product that comes over it fills the queue up to this place.
class UIQueueSlot : public VostrelUIBehaviour {
    CLASS(UIQueueSlot, VostrelUIBehaviour);

public:
    Ref<UIBox> Box;
    Ref<SceneObject> Clickable;
    int QueueSlotId = 0;
    // Whether hovering is enough, or the product must be dropped.
    bool AcceptDraggingProduct = false;
    FIELDS(Box, Clickable, QueueSlotId, AcceptDraggingProduct);

    void SetData(const Ref<BuildingBehaviour>& building, std::string productId, bool acceptDraggingProduct,
                 int queueSlotId, bool isEnabled);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void ProductDragging(const Ref<UIProductSlot>& slot);
    void TakeProduct(const Ref<UIProductSlot>& slot);

    Ref<BuildingBehaviour> _building;
    bool _isEnabled = false;
};

} // namespace grellan
