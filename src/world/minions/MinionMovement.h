#pragma once

#include "framework/random/MinMax.h"
#include "host/core/Event.h"
#include "world/minions/MinionBehaviour.h"

namespace grellan {

class GridTile;

// Makes a minion wander between free tiles with rests in between, frees it when it is walled in, and saves its place.
class MinionMovement : public MinionBehaviour {
    CLASS(MinionMovement, MinionBehaviour);

public:
    // From a tile to the point that it walks to
    Vec3 PositionOffset{0};
    MinMaxFloat IdleDuration;
    FIELDS(PositionOffset, IdleDuration);

    Event<> MoveCompleted;

    void GoToGridTile(const GridTile& gridTile);

    // Each stops the walk.
    void LookAt(Vec3 position);
    void RotateToCamera();
    void RandomRotate();

private:
    static constexpr float _stuckCheckDistance = 1;
    static constexpr float _stuckCheckDuration = 3;
    static constexpr float _teleportStuckDistance = 5;

    void RegisterEvents() override;
    void OnLoadingCompleted() override { Rest(); }

    void Rest();
    void EndRest();
    void Arrived();
    void OneSecondTick();
    void CheckStuck();
    void Stuck();
    void TeleportOnStuck();
    Vec3 PointNear(const GridTile& gridTile) const;

    Ref<MinionGoToPosition> _goTo;
    Vec3 _stuckCheckPosition{0};
    float _stuckCheckDurationLeft = _stuckCheckDuration;
    // Whether its last walk ended short of the target, and where.
    bool _isTeleportFirstStuck = false;
    Vec3 _teleportStuckPosition{0};
};

} // namespace grellan
