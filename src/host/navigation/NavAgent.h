#pragma once

#include "host/scene/Component.h"

namespace grellan {

class NavSurface;

// Walks its object over the current NavSurface, facing the way it goes. It finds a new way when the surface changes or
// it is put elsewhere, and leaves an obstacle that was put on it by the shortest way.
class NavAgent final : public Component {
    CLASS(NavAgent, Component);

public:
    // Units and degrees a second.
    float Speed = 1;
    float TurnSpeed = 540;
    FIELDS(Speed, TurnSpeed);

    // A stopped agent keeps its destination for when it resumes.
    void SetDestination(Vec3 destination);
    void Stop() { _stopped = true; }
    void Resume() { _stopped = false; }
    bool IsStopped() const { return _stopped; }

    // Puts it on the nearest walkable point and forgets the destination.
    void Warp(Vec3 position);

private:
    void Tick() override;
    void Plan(NavSurface& surface);
    void Walk(float distance);
    void Face(Vec3 direction);

    std::optional<Vec3> _destination;
    bool _stopped = false;
    // The corners ahead, the next one last; and what they were planned for.
    std::vector<Vec3> _corners;
    std::optional<int> _surfaceVersion;
    Vec3 _lastPosition{};
};

} // namespace grellan
