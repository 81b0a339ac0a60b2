#pragma once

#include "host/scene/Component.h"

namespace grellan {

class BuildingBehaviourData;

// Turns a copy of a building's model into a still ghost, which follows the model for the drag to tint.
class BuildingOverlay : public Component {
    CLASS(BuildingOverlay, Component);

public:
    const Ref<BuildingBehaviourData>& Target() const { return _target; }
    void SetTarget(const Ref<BuildingBehaviourData>& buildingBehaviourData) { _target = buildingBehaviourData; }
    // Without a target it destroys itself.
    void RemoveTarget() { _target = {}; }

private:
    void OnCreated() override;
    void LateTick() override;

    Ref<BuildingBehaviourData> _target;
};

} // namespace grellan
