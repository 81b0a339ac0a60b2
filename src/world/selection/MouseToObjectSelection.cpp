/*
 * Finds the object under the pointer, ignoring triggers, and passes the press or the start of a
 * drag to the selectable that belongs to it. While a building is being moved, plain selection does
 * nothing, and no other object can start a drag.
 */
#include "world/selection/MouseToObjectSelection.h"

#include "framework/GameEvents.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

Ref<SceneObject> ObjectUnderPointer(const Camera& camera)
{
    return RayCastHelperSmall::RayCast(camera, TriggerMode::Ignore, {"Default", "Minion"});
}

} // namespace

void MouseToObjectSelection::RegisterEvents()
{
    GameEvents::Select.Add(this, &Self::Select);
    GameEvents::SelectStartDrag.Provide(this, &Self::SelectStartDrag);
    GameEvents::BuildingMoveStarted.Add(this, &Self::BuildingMoveStarted);
    // This handler listens for cancelling and confirming, not for the game event that shares its
    // name, which BuildingDrag raises whenever the pointer lets go.
    GameEvents::BuildingMoveCanceled.Add(this, &Self::BuildingMoveFinished);
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::BuildingMoveFinished);
}

void MouseToObjectSelection::Select(const Ref<Camera>& cam)
{
    if (_movingBuildingBehaviourData)
        return;
    const auto object = ObjectUnderPointer(*cam);
    // Only a press that hits no object at all reports an empty selection. An object without a
    // selectable is passed over silently.
    if (!object)
        GameEvents::SelectedNothing();
    else if (const auto selectable = TryGet(*object))
        selectable->Select();
}

bool MouseToObjectSelection::SelectStartDrag(const Ref<Camera>& cam)
{
    const auto object = ObjectUnderPointer(*cam);
    const auto found = object ? TryGet(*object) : nullptr;
    if (!found)
        return false;
    const bool isTheMovingOne = found.Lifetime() == _movingBuildingBehaviourData.Lifetime();
    // The test comes first, so that a selectable that may not be dragged now is not even asked.
    return (isTheMovingOne || !_movingBuildingBehaviourData) && found->SelectStartDrag();
}

} // namespace grellan
