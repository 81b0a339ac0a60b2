#pragma once

#include "host/scene/Component.h"

namespace grellan {

class BuildingBehaviour;
class UIQueueSlot;

// A strip with one slot for each place of a building's queue.
class UIBuildingQueue : public Component {
    CLASS(UIBuildingQueue, Component);

public:
    Ref<UIQueueSlot> ItemTemplate;
    FIELDS(ItemTemplate);

    void SetData(const Ref<BuildingBehaviour>& building);
};

} // namespace grellan
