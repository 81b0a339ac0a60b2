#include "world/placement/BuildingOverlay.h"

#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/render/MeshRenderer.h"

namespace grellan {

// Only the looks stay, so that the ghost neither moves, nor runs, nor takes a press meant for the model.
void BuildingOverlay::OnCreated()
{
    Object().SetName("Overlay");
    for (const auto& component : Object().GetComponentsInChildren<Component>(Include::Inactive)) {
        if (const auto renderer = component.As<MeshRenderer>()) {
            renderer->CastShadows = false;
        } else if (component != this) {
            component->SetEnabled(false);
            component->Destroy();
        }
    }
}

void BuildingOverlay::LateTick()
{
    if (!_target)
        return Object().Destroy();
    const SceneObject& model = _target->Object();
    Object().SetPosition(model.Position());
    Object().SetRotation(model.Rotation());
    Object().SetLocalScale(model.LocalScale());
}

} // namespace grellan
