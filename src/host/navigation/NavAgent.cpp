/*
 * Moves an object along a path over the current NavSurface, a step each tick. Tick plans again
 * when the surface version or the object's position is not what it last saw, then walks and turns.
 * Clearing the stored version is how the other methods ask for a new plan.
 */
#include "host/navigation/NavAgent.h"

#include "host/core/Clock.h"
#include "host/navigation/NavSurface.h"

namespace grellan {

void NavAgent::SetDestination(Vec3 destination)
{
    _destination = destination;
    _surfaceVersion.reset();
}

void NavAgent::Warp(Vec3 position)
{
    const auto surface = NavSurface::Current();
    Object().SetPosition(surface ? surface->NearestPoint(position).value_or(position) : position);
    _destination.reset();
    _surfaceVersion.reset();
}

void NavAgent::Tick()
{
    const auto surface = NavSurface::Current();
    if (!surface || _stopped || !_destination)
        return;
    if (_surfaceVersion != surface->Version() || Object().Position() != _lastPosition)
        Plan(*surface);
    if (!_corners.empty())
        Walk(Speed * Clock::DeltaTime());
    // Noted after walking, so that the agent's own step does not count as being moved by others.
    _lastPosition = Object().Position();
}

void NavAgent::Plan(NavSurface& surface)
{
    _corners = surface.FindPath(Object().Position(), *_destination);
    // Reversed so that the next corner is at the back, where it can be popped cheaply.
    std::ranges::reverse(_corners);
    _surfaceVersion = surface.Version();
}

void NavAgent::Walk(float distance)
{
    Vec3 position = Object().Position();
    // Distance left over at a corner carries on to the next: with 5 to go and a corner 2 away, 3
    // remain.
    while (!_corners.empty() && glm::distance(position, _corners.back()) <= distance) {
        distance -= glm::distance(position, _corners.back());
        position = _corners.back();
        _corners.pop_back();
    }
    if (!_corners.empty()) {
        position = MoveTowards(position, _corners.back(), distance);
        Face(_corners.back() - position);
    }
    Object().SetPosition(position);
}

void NavAgent::Face(Vec3 direction)
{
    const float yaw = Object().EulerAngles().y;
    const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(direction.x, direction.z)));
    // At 540 degrees a second, a frame of 1/60 second turns at most 9 degrees.
    const float mostTurn = TurnSpeed * Clock::DeltaTime();
    Object().SetEulerAngles({0, yaw + std::clamp(turn, -mostTurn, mostTurn), 0});
}

} // namespace grellan
