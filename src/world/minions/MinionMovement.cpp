/*
 * Runs a loop of resting and walking. Rest waits a random time, EndRest picks a free tile, and
 * MinionGoToPosition does the walking. Arrived does not start the next rest: the check that
 * OneSecondTick drives finds the minion standing still and calls Stuck, which rests it. The same
 * check notices a minion that is held up on its way, and teleports it if that happens twice in a
 * row near the same place.
 */
#include "world/minions/MinionMovement.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/time/TimeManager.h"
#include "host/render/Camera.h"
#include "host/tween/Tween.h"
#include "world/grid/GridManager.h"
#include "world/minions/MinionGoToPosition.h"

namespace grellan {

namespace {

constexpr float TurnDegreesPerSecond = 270;

Vec3 RandomStep()
{
    const float x = Random::Range(-1.0f, 1.0f);
    return {x, 0, Random::Range(-1.0f, 1.0f)};
}

} // namespace

void MinionMovement::RegisterEvents()
{
    _goTo = GetComponent<MinionGoToPosition>();
    _goTo->OnPositionReached.Add(this, &Self::Arrived);
    Events::OneSecondTick.Add(this, &Self::OneSecondTick);
}

void MinionMovement::Rest()
{
    SetDecision(MinionDecision::Idle);
    App::Time().DelayedCall({this, &Self::EndRest}, IdleDuration.Random());
}

void MinionMovement::EndRest()
{
    // The decision may have changed during the rest, and the minion must then not be sent off.
    if (Decision() != MinionDecision::Idle)
        return;
    if (const auto tile = App::GridManager().GetRandomFreeGridTile())
        GoToGridTile(*tile);
}

void MinionMovement::GoToGridTile(const GridTile& gridTile)
{
    SetDecision(MinionDecision::RandomMoving);
    _goTo->GoToPosition(PointNear(gridTile));
}

Vec3 MinionMovement::PointNear(const GridTile& gridTile) const
{
    const Vec3 middle = gridTile.Object().Position() + PositionOffset;
    const Vec3 point = middle + RandomStep();
    // It would tread the spot in front of a wall that its target lies behind.
    const auto under = App::GridManager().GetGridTile(glm::round(point));
    // A point with no tile under it is refused like a taken one, and the minion heads for the
    // middle instead.
    return under && under->IsFree() ? point : middle;
}

void MinionMovement::Arrived()
{
    // A walk that reached its target breaks the row, so the next hold-up counts as a first one
    // again.
    _isTeleportFirstStuck = false;
    MoveCompleted();
}

void MinionMovement::OneSecondTick()
{
    if (Decision() == MinionDecision::RandomMoving)
        CheckStuck();
    if (IsInitialized)
        Minion->Save->Position = Object().Position();
}

void MinionMovement::CheckStuck()
{
    // The count goes from 3 to 2, 1 and 0, so the distance is compared on every third call, and a
    // minion that moved less than 1 in that time counts as stuck.
    if (--_stuckCheckDurationLeft > 0)
        return;
    _stuckCheckDurationLeft = _stuckCheckDuration;
    if (glm::distance(_stuckCheckPosition, Object().Position()) < _stuckCheckDistance)
        Stuck();
    // Taken after Stuck, which may have warped the minion, so that the next check measures from
    // where it now stands.
    _stuckCheckPosition = Object().Position();
}

// Standing still is also how a finished walk turns into a rest. Only a minion with somewhere to go is in trouble.
void MinionMovement::Stuck()
{
    // Must be read before the Stop below, which clears it.
    const bool isHeldUp = _goTo->IsMovingToTarget();
    const bool isHeldUpAgain = isHeldUp && _isTeleportFirstStuck &&
                               glm::distance(_teleportStuckPosition, Object().Position()) < _teleportStuckDistance;
    // The first hold-up sets this and only rests the minion. A second one within 5 units of it
    // teleports the minion and clears this, so the count starts afresh.
    _isTeleportFirstStuck = isHeldUp && !isHeldUpAgain;
    _teleportStuckPosition = Object().Position();

    _goTo->Stop();
    if (isHeldUpAgain)
        TeleportOnStuck();
    Rest();
}

void MinionMovement::TeleportOnStuck()
{
    if (const auto tile = App::GridManager().GetRandomFreeGridTile())
        _goTo->Warp(PointNear(*tile));
}

void MinionMovement::LookAt(Vec3 position)
{
    // Stop makes the present position the target. Otherwise the next Tick could set off again, and
    // SetOff would kill the turn.
    _goTo->Stop();
    Tween::KillAll(Object());
    Tween::TurnTowards(Object(), position, TurnDegreesPerSecond).SpeedBased();
}

void MinionMovement::RotateToCamera()
{
    if (const auto camera = Camera::Main())
        LookAt(camera->Object().Position());
}

void MinionMovement::RandomRotate()
{
    if (Camera::Main())
        LookAt(Object().Position() + RandomStep());
}

} // namespace grellan
