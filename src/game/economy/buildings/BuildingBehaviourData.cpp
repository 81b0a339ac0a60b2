/*
 * Lets a building model be tapped and dragged, leaving both to its BuildingBehaviour if it has one
 * and starting the move itself if it has none.
 */
#include "game/economy/buildings/BuildingBehaviourData.h"

#include "framework/GameEvents.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "host/animation/Animator.h"

namespace grellan {

void BuildingBehaviourData::OnCreated()
{
    if (const auto animator = GetComponentInChildren<Animator>())
        animator->SetEnabled(false);
    // BuildingBehaviour::SetData clears this once a record is linked.
    IsNewBuilding = true;
}

std::shared_ptr<BuildingData> BuildingBehaviourData::Building() const
{
    const auto building = GetComponent<BuildingBehaviour>();
    return building ? building->BuildingData : nullptr;
}

void BuildingBehaviourData::Select()
{
    if (const auto building = GetComponent<BuildingBehaviour>())
        building->Select();
}

bool BuildingBehaviourData::SelectStartDrag()
{
    if (const auto building = GetComponent<BuildingBehaviour>())
        return building->SelectStartDrag();
    StartMove(Object().Position());
    return true;
}

void BuildingBehaviourData::StartMove(Vec3 from)
{
    // Both fields are set before the event, because BuildingManager copies this model for its
    // overlay while handling it.
    IsMovingBuildingAround = true;
    DefaultPositionBeforeMoveAround = from;
    GameEvents::BuildingMoveStarted(this);
}

} // namespace grellan
