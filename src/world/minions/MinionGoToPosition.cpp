#include "world/minions/MinionGoToPosition.h"

#include "host/navigation/NavAgent.h"
#include "host/navigation/NavSurface.h"
#include "host/tween/Tween.h"
#include "world/minions/MinionAnimator.h"

namespace grellan {

namespace {

constexpr float ArrivalDistance = 0.3f;
// The side of a building that has its door, and that the resting camera sees.
constexpr Vec3 TowardsTheDoor{-1, 0, 0};

} // namespace

void MinionGoToPosition::OnCreated()
{
    _richAI = GetComponent<NavAgent>();
    Base::OnCreated();
}

void MinionGoToPosition::OnStarted()
{
    // A newcomer is made in the middle of the lair, where nobody could see it.
    const auto surface = NavSurface::Current();
    if (surface && !surface->NearestPoint(Object().Position(), ArrivalDistance))
        _richAI->Warp(Object().Position() + TowardsTheDoor);
    Stop();
}

void MinionGoToPosition::GoToPosition(Vec3 position)
{
    _targetPosition = {position.x, Object().Position().y, position.z};
    _richAI->SetDestination(_targetPosition);
}

void MinionGoToPosition::Stop()
{
    _isMovingToTarget = false;
    _richAI->Stop();
    _targetPosition = Object().Position();
    Minion->MinionAnimator->PlayIdle();
}

void MinionGoToPosition::Warp(Vec3 position)
{
    _richAI->Warp(position);
    Stop();
}

void MinionGoToPosition::Tick()
{
    const bool isThere = glm::distance(Object().Position(), _targetPosition) < ArrivalDistance;
    if (isThere && _isMovingToTarget) {
        Stop();
        OnPositionReached();
    } else if (!isThere && !_isMovingToTarget) {
        SetOff();
    }
}

void MinionGoToPosition::SetOff()
{
    // From here on the agent turns it.
    Tween::KillAll(Object());
    _isMovingToTarget = true;
    _richAI->Resume();
    Minion->MinionAnimator->PlayWalk();
}

} // namespace grellan
