#pragma once

#include "host/core/Event.h"
#include "world/minions/MinionBehaviour.h"

namespace grellan {

class NavAgent;

// Walks a minion to a point by path finding, and keeps its animation in step.
class MinionGoToPosition : public MinionBehaviour {
    CLASS(MinionGoToPosition, MinionBehaviour);

public:
    Event<> OnPositionReached;

    // It sets off in the next frame.
    void GoToPosition(Vec3 position);
    void Stop();
    // Puts it on the walkable point nearest to this one, standing.
    void Warp(Vec3 position);

    bool IsMovingToTarget() const { return _isMovingToTarget; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void SetOff();

    Vec3 _targetPosition{0};
    bool _isMovingToTarget = false;
    Ref<NavAgent> _richAI;
};

} // namespace grellan
