#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class BuildingBehaviourData;
class Camera;

// Hands taps and long presses to the object under the pointer. A building on the move is the only one that gets any.
class MouseToObjectSelection : public VostrelBehaviour {
    CLASS(MouseToObjectSelection, VostrelBehaviour);

public:
    static Ref<ISelectable> TryGet(const SceneObject& object) { return object.GetComponentInParent<ISelectable>(); }

private:
    void RegisterEvents() override;

    void Select(const Ref<Camera>& cam);
    bool SelectStartDrag(const Ref<Camera>& cam);
    void BuildingMoveStarted(const Ref<BuildingBehaviourData>& building) { _movingBuildingBehaviourData = building; }
    void BuildingMoveFinished() { _movingBuildingBehaviourData = {}; }

    Ref<BuildingBehaviourData> _movingBuildingBehaviourData;
};

} // namespace grellan
