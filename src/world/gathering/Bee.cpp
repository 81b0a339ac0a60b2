/*
 * Flies the bee straight ahead and turns it a little each frame, with a new turn drawn whenever
 * the countdown runs out. The countdown starts at zero, so the first tick already draws one.
 */
#include "world/gathering/Bee.h"

#include "framework/GameEvents.h"
#include "host/core/Clock.h"
#include "host/core/Random.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float NewbornScale = 0.01f;
constexpr float GrowSeconds = 0.3f;

} // namespace

void Bee::OnCreated()
{
    Base::OnCreated();
    // Kept before Init can shrink the bee, since growth ends at this size.
    _origScale = Object().LocalScale();
}

void Bee::Init(bool isNew, const Bounds& bounds)
{
    _bounds = bounds;
    if (!isNew)
        return;
    Object().SetLocalScale(NewbornScale);
    Tween::Scale(Object(), _origScale, GrowSeconds);
}

void Bee::Claim()
{
    _isClaimed = true;
    Object().Destroy();
}

void Bee::Select()
{
    GameEvents::BeeSelected(this);
}

void Bee::Tick()
{
    const float seconds = Clock::DeltaTime();
    _changeDirDelayLeft -= seconds;
    if (_changeDirDelayLeft <= 0)
        ChangeDirection();

    const Vec3 ahead = Object().Position() + Object().Forward() * (Speed * seconds);
    // Only x and z are held inside the box; the height is left as it is.
    const Vec3 inside = glm::clamp(ahead, _bounds.min, _bounds.max);
    Object().SetPosition({inside.x, ahead.y, inside.z});

    const float turn = _turnSpeed * static_cast<float>(_dir) * seconds;
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * FromEuler({0, turn, 0})));
}

void Bee::ChangeDirection()
{
    _changeDirDelayLeft = Random::Range(ChangeDirDelay.x, ChangeDirDelay.y);
    // The upper end is left out: -1, 0 or 1.
    _dir = Random::Range(-1, 2);
    _turnSpeed = Random::Range(TurnSpeed.x, TurnSpeed.y);
}

} // namespace grellan
